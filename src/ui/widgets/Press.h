#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace kingdoms {

/// Follows one finger's press on a widget: holds the touch focus, gives up when the finger wanders,
/// and opens and closes the long-press tip.
class Press {
public:
    /// Whether a move of exactly the shared threshold still keeps the press, or any move does.
    enum class MoveRule { BelowThreshold, UpToThreshold, Anywhere };
    enum class Step { Ignored, Began, Held, GivenUp, Released, Cancelled };

    explicit Press(Node& widget, MoveRule rule = MoveRule::BelowThreshold) : widget_(widget), rule_(rule) {}

    /// What the event means for the press. An empty `tip` opens none.
    Step follow(const TouchEvent& event, std::string_view tip = {});
    /// Ends the press, if there is one, without any outcome.
    void abandon();

    bool isFocus() const { return touchId_.has_value(); }
    /// Never for a widget that was hidden meanwhile.
    bool isInside(const TouchEvent& event) const;

private:
    void begin(const TouchEvent& event, std::string_view tip);
    bool hasWandered(Point point) const;

    Node& widget_;
    MoveRule rule_;
    std::optional<int> touchId_;
    Point start_;
    Job tipTimer_;
};

}  // namespace kingdoms
