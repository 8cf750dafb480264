#pragma once

#include <map>
#include <vector>

#include "engine/Node.h"

namespace kingdoms {

/// Delivers touches and taps, front to back, and keeps each touch's focus.
///
/// The receivers are fixed before the first is called: what a handler adds does not hear the event
/// that added it, and what it removes hears no more.
class TouchRouter {
public:
    void deliver(Group& top, Phase phase, int id, Point point, Millis time);
    void cancelAll(Group& top, Millis time);

    void takeFocus(int id, Node& node);
    void releaseFocus(int id, const Node& node);
    /// Whether that finger is still down.
    bool isDown(int id) const { return touches_.contains(id); }

private:
    using Receivers = std::vector<Weak<Node>>;
    struct Touch {
        Point start;
        Point last;
        Weak<Node> focus;
        bool wandered = false;
        /// What the finger came down on. A tap goes there, even if the press has moved it away.
        Receivers pressed;
    };
    using HandlerSlot = std::shared_ptr<const TouchHandler> Node::*;

    static bool collect(Node& node, Point inParent, Receivers& hits);
    static Receivers withFocusFirst(Node& focus, const Receivers& hits);
    static void send(const Receivers& receivers, HandlerSlot slot, TouchEvent event);

    std::map<int, Touch> touches_;
};

}  // namespace kingdoms
