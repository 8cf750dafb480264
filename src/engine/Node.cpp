#include "engine/Node.h"

#include <cmath>
#include <numbers>

#include "engine/Stage.h"
#include "engine/TouchRouter.h"
#include "engine/TweenRun.h"

namespace kingdoms {
namespace {

/// Arithmetic on a server's numbers can yield anything; none of it may poison the tree.
double finite(double value) {
    return std::isfinite(value) ? value : 0;
}

std::shared_ptr<const TouchHandler> share(TouchHandler handler) {
    return handler ? std::make_shared<const TouchHandler>(std::move(handler)) : nullptr;
}

}  // namespace

void Node::removeSelf() {
    if (!isAlive() || !parent_) return;
    stage_.destroyLater(parent_->release(this));
    retireTree();
}

void Node::retireTree() {
    if (!isAlive()) return;
    retire();
    if (Group* group = asGroup()) {
        for (Node* child : group->children()) child->retireTree();
    }
    onRemoved();
}

void Node::toFront() {
    if (parent_) parent_->insert(this);
}

void Node::toBack() {
    if (parent_) parent_->insert(this, 0);
}

void Node::setPosition(Point position) {
    position_ = {finite(position.x), finite(position.y)};
    invalidate();
}

void Node::setReferencePoint(Anchor anchor) {
    const Transform before = toParent();
    setAnchor(anchor);
    position_ = before.map(pivot());
}

void Node::place(Anchor anchor, double x, double y) {
    setAnchor(anchor);
    setPosition(x, y);
}

Point Node::anchorPoint(Anchor anchor) const {
    const Rect bounds = localBounds();
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {bounds.x + bounds.width * column / 2, bounds.y + bounds.height * row / 2};
}

void Node::setScale(double scaleX, double scaleY) {
    scale_ = {finite(scaleX), finite(scaleY)};
    invalidate();
}

void Node::setRotation(double degrees) {
    rotation_ = finite(degrees);
    invalidate();
}

void Node::setAlpha(double alpha) {
    alpha_ = std::clamp(finite(alpha), 0.0, 1.0);
    invalidate();
}

void Node::setVisible(bool visible) {
    if (visible != visible_) stage_.invalidate();
    visible_ = visible;
}

bool Node::isShown() const {
    return isAlive() && visible_ && (!parent_ || parent_->isShown());
}

void Node::setSize(Size size) {
    const Rect bounds = localBounds();
    setScale(size.width / bounds.width, size.height / bounds.height);
}

Transform Node::toParent() const {
    Point direction{1, 0};
    if (rotation_ != 0) {
        const double radians = rotation_ * std::numbers::pi / 180;
        direction = {std::cos(radians), std::sin(radians)};
    }
    Transform transform{direction * scale_.x, Point{-direction.y, direction.x} * scale_.y, {}};
    transform.origin = position_ - transform.map(pivot());
    return transform;
}

Transform Node::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

void Node::onTouch(TouchHandler handler) {
    touchHandler_ = share(std::move(handler));
}

void Node::onTap(TouchHandler handler) {
    tapHandler_ = share(std::move(handler));
}

void Node::swallowTouches() {
    touchHandler_ = tapHandler_ = share([](const TouchEvent& /*event*/) { return true; });
}

void Node::takeFocus(int touchId) {
    stage_.touches().takeFocus(touchId, *this);
}

void Node::releaseFocus(int touchId) {
    stage_.touches().releaseFocus(touchId, *this);
}

Job Node::after(Millis delay, Action action) {
    return stage_.scheduler().after(*this, delay, std::move(action));
}

Job Node::every(Millis period, Action action, int times) {
    return stage_.scheduler().every(*this, period, std::move(action), times);
}

Job Node::everyFrame(std::function<bool(Millis)> step) {
    return stage_.scheduler().everyFrame(*this, std::move(step));
}

Job Node::tween(Tween tween) {
    const Millis delay = tween.delay;
    return stage_.scheduler().everyFrame(
        *this, TweenRun(*this, std::move(tween), stage_.scheduler().now() + delay), delay);
}

void Node::invalidate() const {
    if (isShown()) stage_.invalidate();
}

}  // namespace kingdoms
