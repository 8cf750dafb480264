#pragma once

#include "engine/Node.h"

namespace kingdoms {

/// A tween under way: the frame step that moves its node.
class TweenRun {
public:
    TweenRun(Node& node, Tween tween, Millis start) : node_(&node), tween_(std::move(tween)), start_(start) {}

    /// Returns whether the tween goes on.
    bool operator()(Millis now);

private:
    struct Origin {
        Point position;
        Point scale;
        double alpha = 1;
        double height = 0;
    };

    Node* node_;
    Tween tween_;
    Millis start_;
    std::optional<Origin> from_;
};

}  // namespace kingdoms
