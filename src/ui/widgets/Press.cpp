#include "ui/widgets/Press.h"

#include <cmath>
#include <utility>

#include "engine/Stage.h"
#include "ui/widgets/Conventions.h"

namespace kingdoms {

Press::Step Press::follow(const TouchEvent& event, std::string_view tip) {
    if (event.phase == Phase::Began) {
        begin(event, tip);
        return Step::Began;
    }
    if (touchId_ != event.id) return Step::Ignored;
    if (event.start != down_) {  // another widget took the rest of the press; this is a later touch
        end();
        return Step::GivenUp;
    }
    if (event.phase == Phase::Moved && !hasWandered(event.point)) return Step::Held;

    if (event.phase == Phase::Cancelled && rules_.cancelKeepsTip) {
        release();
        return Step::Cancelled;
    }
    end();
    if (event.phase == Phase::Moved) return Step::GivenUp;
    return event.phase == Phase::Ended ? Step::Released : Step::Cancelled;
}

void Press::abandon() {
    if (touchId_) release();
    closeTip();
}

void Press::end() {
    if (touchId_) release();
    closeTip(true);
}

void Press::release() {
    widget_.releaseFocus(*touchId_);
    touchId_.reset();
}

void Press::closeTip(bool ending) {
    const bool asked = std::exchange(tipAsked_, false);
    tipTimer_.cancel();
    if (asked || (ending && rules_.tips)) {
        widget_.stage().bus().dispatch(Conventions::EVENT_LIB_UI_TIPS, {{"phase", "close"}});
    }
}

bool Press::isInside(const TouchEvent& event) const {
    return widget_.isShown() && widget_.contentBounds().contains(event.point);
}

void Press::begin(const TouchEvent& event, std::string_view tip) {
    abandon();
    touchId_ = event.id;
    down_ = event.start;
    start_ = measured(rules_.origin == MoveOrigin::OwnPosition ? widget_.position() : event.start);
    widget_.takeFocus(event.id);
    if (tip.empty()) return;

    tipAsked_ = true;
    const Value request{
        {"phase", "open"}, {"clickEvent", Value{{"x", down_.x}, {"y", down_.y}}}, {"text", tip}};
    tipTimer_ = widget_.after(Conventions::tipWaitTime, [&widget = widget_, request] {
        // A cancelled press keeps its timer, and its screen may have been hidden meanwhile: a tip then
        // would stand over the next screen, for a button that is not there.
        if (widget.isShown()) widget.stage().bus().dispatch(Conventions::EVENT_LIB_UI_TIPS, request);
    });
}

bool Press::hasWandered(Point point) const {
    const Point moved = measured(point);
    const double distance = std::max(std::abs(moved.x - start_.x), std::abs(moved.y - start_.y));
    switch (rules_.move) {
        case MoveRule::BelowThreshold: return distance >= Conventions::handMoveDistance;
        case MoveRule::UpToThreshold: return distance > Conventions::handMoveDistance;
        case MoveRule::Anywhere: break;
    }
    return false;
}

}  // namespace kingdoms
