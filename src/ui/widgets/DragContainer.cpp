#include "ui/widgets/DragContainer.h"

#include <cmath>

#include "engine/Stage.h"
#include "engine/TouchRouter.h"
#include "ui/widgets/Conventions.h"

namespace kingdoms {
namespace {

constexpr double kMaxSpeed = 10;
constexpr double kFriction = 0.9;
constexpr Millis kBounceTime = 400;

}  // namespace

DragContainer::DragContainer(Stage& stage, Group* content, double stopSpeed, Follow follow)
    : Group(stage),
      clip_(addGroup()),
      contentBox_(clip_->addGroup()),
      stopSpeed_(stopSpeed),
      follow_(follow) {
    if (content) contentBox_->insert(content);
    content_ = content ? content : contentBox_->addGroup();
}

void DragContainer::setLimits(Point lowest, Point highest) {
    lowest_ = lowest;
    highest_ = highest;
    if (lowest == Point()) {
        removeNode(hitArea_);
        return;
    }

    // The hit area is kept, since it may hold the focus of the drag that asked for more content.
    const Rect area = contentExtent().united({{}, contentExtent().size()});
    Shape* hitArea = hitArea_ ? hitArea_.get() : contentBox_->addRect(area, {});
    hitArea_ = hitArea;
    hitArea->setSize(area.size());
    hitArea->setPosition(area.topLeft());
    hitArea->onTouch([this](const TouchEvent& event) {
        handleTouch(event);
        return false;
    });
}

Point DragContainer::clamped(Point position) const {
    return {std::min(std::max(position.x, lowest_.x), highest_.x),
            std::min(std::max(position.y, lowest_.y), highest_.y)};
}

void DragContainer::stopMoving() {
    velocity_ = {};
    tracking_.cancel();
    coasting_.cancel();
    // A bounce is forgotten too, so that the next coasting may start one on either axis.
    for (std::optional<Job>* bounce : {&tweenH_, &tweenV_}) {
        if (*bounce) (*bounce)->cancel();
        bounce->reset();
    }
}

void DragContainer::cleanUp() {
    stopMoving();
    ScrollerContainerTouchEnd();
    removeNode(hitArea_);
}

void DragContainer::handleTouch(const TouchEvent& event) {
    if (event.phase == Phase::Began) return beginDrag(event);
    // A drag stays open when a widget keeps its press to the end; a later touch must not inherit it.
    if (!drag_ || drag_->touchId != event.id || drag_->start != event.start) return;
    if (event.phase == Phase::Moved) return follow(event);
    ScrollerContainerTouchEnd();
}

void DragContainer::beginDrag(const TouchEvent& event) {
    stopMoving();
    if (drag_) hitArea_->releaseFocus(drag_->touchId);
    drag_ = {event.id, event.start, event.point};
    hitArea_->takeFocus(event.id);
    trackVelocity();
    onDragBegan();
}

void DragContainer::follow(const TouchEvent& event) {
    // By now every widget has given its press up, and the drag may go on outside the viewport.
    const Point travelled = event.point - drag_->start;
    if (std::max(std::abs(travelled.x), std::abs(travelled.y)) > Conventions::handMoveDistance) {
        hitArea_->takeFocus(event.id);
    }
    const Point movement = event.point - std::exchange(drag_->finger, event.point);
    const Point from = follow_ == Follow::FromLastFrame ? prev_ : contentBox_->position();
    const Point wanted = from + movement;
    const Point position = clamped(wanted);
    contentBox_->setPosition(position);
    if (follow_ == Follow::EveryMove) {
        // A map held at its edge has no speed along that axis, so a release there does not coast.
        if (position.x != wanted.x) velocity_.x = 0;
        if (position.y != wanted.y) velocity_.y = 0;
    }
    onMoved();
}

void DragContainer::trackVelocity() {
    prev_ = contentBox_->position();
    preTime_ = 0;
    velocity_ = {};
    // The first frame measures from time 0, so its speed is close to nothing.
    tracking_ = everyFrame([this](Millis now) {
        // A widget that kept the press to its end leaves the drag open; nothing moves it any more.
        if (!drag_ || !stage().touches().isDown(drag_->touchId)) return false;
        const Point movement = contentBox_->position() - std::exchange(prev_, contentBox_->position());
        const Millis elapsed = now - std::exchange(preTime_, now);
        if (elapsed > 0) velocity_ = movement * (1.0 / static_cast<double>(elapsed));
        return true;
    });
}

void DragContainer::ScrollerContainerTouchEnd() {
    if (!drag_) return;
    if (hitArea_) hitArea_->releaseFocus(drag_->touchId);
    drag_.reset();
    tracking_.cancel();

    velocity_ = {std::clamp(velocity_.x, -kMaxSpeed, kMaxSpeed),
                 std::clamp(velocity_.y, -kMaxSpeed, kMaxSpeed)};
    if (velocity_ != Point()) {
        coasting_ = everyFrame([this, lastTime = stage().scheduler().now()](Millis now) mutable {
            return coast(now - std::exchange(lastTime, now));
        });
    }
    onDragEnded();
}

bool DragContainer::coast(Millis elapsed) {
    if (elapsed <= 0) return true;
    // Across first: an edge that it meets stops both axes before the other one moves.
    coastAlong(true, elapsed);
    coastAlong(false, elapsed);
    onMoved();

    if (std::abs(velocity_.x) < stopSpeed_) velocity_.x = 0;
    if (std::abs(velocity_.y) < stopSpeed_) velocity_.y = 0;
    onCoasted(velocity_);
    if (velocity_ != Point()) return true;
    onCoastingEnded();
    return false;
}

void DragContainer::coastAlong(bool across, Millis elapsed) {
    double& speed = across ? velocity_.x : velocity_.y;
    if (speed == 0) return;
    speed *= kFriction;
    const double at =
        std::floor((across ? contentBox_->x() : contentBox_->y()) + speed * static_cast<double>(elapsed));
    if (across) {
        contentBox_->setX(at);
    } else {
        contentBox_->setY(at);
    }
    const Point limit = clamped(contentBox_->position());
    const double edge = across ? limit.x : limit.y;
    if (edge == at) return;
    velocity_ = {};
    // One bounce an axis between two presses.
    std::optional<Job>& bounce = across ? tweenH_ : tweenV_;
    if (bounce) return;
    Tween tween{.time = kBounceTime, .easing = Easing::OutQuad};
    (across ? tween.x : tween.y) = edge;
    bounce = contentBox_->tween(tween);
}

}  // namespace kingdoms
