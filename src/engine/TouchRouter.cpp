#include "engine/TouchRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/Group.h"

namespace kingdoms {
namespace {

/// A touch that strays this far on either axis is no tap.
constexpr double kTapSlop = 8;

/// The child indexes from the top of the tree down to the node.
std::vector<int> pathOf(const Node& node) {
    if (!node.parent()) return {};
    std::vector<int> path = pathOf(*node.parent());
    int index = 0;
    while (node.parent()->child(index) != &node) ++index;
    path.push_back(index);
    return path;
}

}  // namespace

void TouchRouter::deliver(Group& top, Phase phase, int id, Point point, Millis time) {
    if (phase == Phase::Began) touches_[id] = {point, point};
    const auto found = touches_.find(id);
    if (found == touches_.end()) return;
    Touch& touch = found->second;
    if (phase == Phase::Moved && point == touch.last) return;
    touch.last = point;
    touch.wandered |=
        std::max(std::abs(point.x - touch.start.x), std::abs(point.y - touch.start.y)) >= kTapSlop;

    TouchEvent event{phase, id, point, touch.start, time};
    const bool isTap = phase == Phase::Ended && !touch.wandered;
    Receivers hits;
    collect(top, point, hits);
    if (phase == Phase::Began) touch.pressed = hits;
    Receivers tapped = isTap ? std::move(touch.pressed) : Receivers();
    std::erase_if(tapped, [](const Weak<Node>& node) { return !node || !node->isShown(); });

    if (Node* focus = touch.focus; focus && !focus->isShown()) {
        // Hidden in mid-press: it must let go of the press, and must not act on it.
        touch.focus = nullptr;
        send({focus}, &Node::touchHandler_, {Phase::Cancelled, id, point, touch.start, time});
    } else {
        send(focus ? withFocusFirst(*focus, hits) : hits, &Node::touchHandler_, event);
    }
    if (phase == Phase::Ended || phase == Phase::Cancelled) touches_.erase(id);
    send(tapped, &Node::tapHandler_, event);
}

void TouchRouter::cancelAll(Group& top, Millis time) {
    for (const auto snapshot = touches_; const auto& [id, touch] : snapshot) {
        deliver(top, Phase::Cancelled, id, touch.last, time);
    }
}

void TouchRouter::takeFocus(int id, Node& node) {
    if (const auto found = touches_.find(id); found != touches_.end()) found->second.focus = &node;
}

void TouchRouter::releaseFocus(int id, const Node& node) {
    const auto found = touches_.find(id);
    if (found != touches_.end() && found->second.focus == &node) found->second.focus = nullptr;
}

/// Appends the listening nodes under the point, a group after its children. Returns whether any
/// part of `node` is hit.
bool TouchRouter::collect(Node& node, Point inParent, Receivers& hits) {
    const Transform toParent = node.toParent();
    if (!node.visible_ || !node.hitTestable_ || toParent.determinant() == 0) return false;
    const Point point = toParent.inverse().map(inParent);

    bool hit = false;
    if (Group* group = node.asGroup()) {
        if (group->mask_ && !group->mask_->contains(point)) return false;
        for (int i = group->childCount() - 1; i >= 0; --i) hit |= collect(*group->child(i), point, hits);
    } else {
        const Rect bounds = node.localBounds();
        hit = !bounds.isEmpty() && bounds.contains(point);
    }
    if (hit && node.hasTouchHandlers()) hits.emplace_back(&node);
    return hit;
}

/// The focus, then those of the hits that lie beneath it or contain it.
TouchRouter::Receivers TouchRouter::withFocusFirst(Node& focus, const Receivers& hits) {
    const std::vector<int> focusPath = pathOf(focus);
    Receivers receivers{&focus};
    for (const Weak<Node>& hit : hits) {
        if (pathOf(*hit) < focusPath) receivers.push_back(hit);
    }
    return receivers;
}

void TouchRouter::send(const Receivers& receivers, HandlerSlot slot, TouchEvent event) {
    for (const Weak<Node>& receiver : receivers) {
        event.target = receiver;
        if (!event.target) continue;
        if (const auto handler = event.target->*slot; handler && (*handler)(event)) return;
    }
}

}  // namespace kingdoms
