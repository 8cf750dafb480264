#include "ui/widgets/Press.h"

#include <cmath>

#include "engine/Stage.h"
#include "ui/widgets/Conventions.h"

namespace kingdoms {

Press::Step Press::follow(const TouchEvent& event, std::string_view tip) {
    if (event.phase == Phase::Began) {
        begin(event, tip);
        return Step::Began;
    }
    if (touchId_ != event.id) return Step::Ignored;
    if (event.start != start_) {  // another widget took the rest of the press; this is a later touch
        abandon();
        return Step::GivenUp;
    }
    if (event.phase == Phase::Moved && !hasWandered(event.point)) return Step::Held;

    abandon();
    if (event.phase == Phase::Moved) return Step::GivenUp;
    return event.phase == Phase::Ended ? Step::Released : Step::Cancelled;
}

void Press::abandon() {
    if (!touchId_) return;
    widget_.releaseFocus(*touchId_);
    touchId_.reset();
    tipTimer_.cancel();
    widget_.stage().bus().dispatch(Conventions::EVENT_LIB_UI_TIPS, {{"phase", "close"}});
}

bool Press::isInside(const TouchEvent& event) const {
    return widget_.isShown() && widget_.contentBounds().contains(event.point);
}

void Press::begin(const TouchEvent& event, std::string_view tip) {
    abandon();
    touchId_ = event.id;
    start_ = event.start;
    widget_.takeFocus(event.id);
    if (tip.empty()) return;

    const Value request{
        {"phase", "open"}, {"clickEvent", Value{{"x", start_.x}, {"y", start_.y}}}, {"text", tip}};
    tipTimer_ = widget_.after(Conventions::tipWaitTime, [&bus = widget_.stage().bus(), request] {
        bus.dispatch(Conventions::EVENT_LIB_UI_TIPS, request);
    });
}

bool Press::hasWandered(Point point) const {
    const double distance = std::max(std::abs(point.x - start_.x), std::abs(point.y - start_.y));
    switch (rule_) {
        case MoveRule::BelowThreshold: return distance >= Conventions::handMoveDistance;
        case MoveRule::UpToThreshold: return distance > Conventions::handMoveDistance;
        case MoveRule::Anywhere: break;
    }
    return false;
}

}  // namespace kingdoms
