#include "ui/widgets/MapViewport.h"

#include "ui/LibUI.h"

namespace kingdoms {
namespace {

constexpr double kStopSpeed = 0.05;

}  // namespace

MapViewport::MapViewport(Stage& stage, LibUI& libUI, Group* content)
    : DragContainer(stage, content, kStopSpeed), libUI_(libUI) {
    const Size map = contentExtent().size();
    const Point lowest{std::min(0.0, kViewport.width - map.width),
                       std::min(0.0, kViewport.height - map.height)};
    const bool fillsTopBand =
        stage.device().model == "iPad" && map.height > kContentHeight && lowest != Point();
    setLimits(lowest, {0, fillsTopBand ? stage.screenOriginY() : 0});
}

void MapViewport::centerPosition(double x, double y, bool animate, Millis time) {
    stopMoving();
    travel_.cancel();
    const Point offCentre = contentBox()->localToContent({x, y}) - kContentCenter;
    const Point target = clamped(contentBox()->position() - offCentre);
    if (animate) {
        travel_ = contentBox()->tween({.time = time, .x = target.x, .y = target.y});
    } else {
        contentBox()->setPosition(target);
    }
}

void MapViewport::onDragBegan() {
    travel_.cancel();
    libUI_.lastFocusObject = this;
    stage().bus().listen(Conventions::kScrollerTouchEnd, *this,
                         [this](const Event&) { ScrollerContainerTouchEnd(); });
}

void MapViewport::onDragEnded() {
    if (libUI_.lastFocusObject == this) libUI_.lastFocusObject = nullptr;
    stage().bus().unlisten(Conventions::kScrollerTouchEnd, *this);
}

}  // namespace kingdoms
