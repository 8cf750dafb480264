#include "ui/widgets/Scroller.h"

#include <cmath>

#include "ui/widgets/NineSlice.h"

namespace kingdoms {
namespace {

constexpr double kStopSpeed = 0.01;
constexpr double kBarThickness = 4;
constexpr double kRestingBarAlpha = 0.2;
constexpr Millis kBarFadeTime = 500;

/// How far content of that length, ending at `end`, scrolls in a viewport.
double overflow(double length, double end, double viewport) {
    return length > viewport ? std::max(length, end) - viewport : 0;
}

double barLength(double viewport, double limit) {
    return std::floor(viewport * viewport / (viewport - limit));
}

double barCentre(double length, double viewport, double position, double limit) {
    return length / 2 + std::clamp(position / limit, 0.0, 1.0) * (viewport - length);
}

}  // namespace

Scroller::Scroller(Stage& stage, const ScrollerOptions& options)
    : DragContainer(stage, options.content, kStopSpeed, Follow::FromLastFrame),
      viewport_(options.width, options.height),
      scrollerChange_(options.scrollerChange),
      bars_(addGroup()) {
    bars_->setAlpha(kRestingBarAlpha);
    refreshScrollLimit();
}

void Scroller::refreshScrollLimit() {
    const Rect extent = contentExtent();
    const Point lowest{-overflow(extent.width, extent.right(), viewport_.width),
                       -overflow(extent.height, extent.bottom(), viewport_.height)};
    const bool shrank = lowest.x > minXlimit() || lowest.y > minYlimit();
    setLimits(lowest, {});
    if (shrank) {
        stopMoving();
        contentBox()->setPosition(clamped(contentBox()->position()));
    }
    clip()->setMask(lowest == Point() ? std::nullopt : std::optional(Rect({}, viewport_)));
    addScrollBar();
}

void Scroller::scroll(Axis axis, double value) {
    stopMoving();
    if (axis == Axis::Horizontal) {
        contentBox()->setX(-value);
    } else {
        contentBox()->setY(-value);
    }
    moveScrollBar();
}

void Scroller::cleanUp() {
    DragContainer::cleanUp();
    bars_->removeChildren();
}

void Scroller::addScrollBar() {
    bars_->removeChildren();
    fade_.cancel();
    bars_->setAlpha(kRestingBarAlpha);
    if (minYlimit() < 0) {
        const Size size{kBarThickness, barLength(viewport_.height, minYlimit())};
        vScroller_ = bars_->add<NineSlice>("image/components/vscroller.png", size, Cuts{1, 4, 5, 6});
    }
    if (minXlimit() < 0) {
        const Size size{barLength(viewport_.width, minXlimit()), kBarThickness};
        hScroller_ = bars_->add<NineSlice>("image/components/hscroller.png", size, Cuts{5, 6, 1, 4});
    }
    // New bars report afresh, from 0.
    reported_ = 0;
    // Placed by where the content stands: at the start of their travel they would mark the wrong part of
    // content that is scrolled already, until the next move.
    placeBars();
}

void Scroller::placeBars() {
    if (Node* bar = vScroller_) {
        bar->place(Anchor::Center, viewport_.width + kBarThickness / 2,
                   barCentre(bar->height(), viewport_.height, contentBox()->y(), minYlimit()));
    }
    if (Node* bar = hScroller_) {
        bar->place(Anchor::Center, barCentre(bar->width(), viewport_.width, contentBox()->x(), minXlimit()),
                   viewport_.height + kBarThickness / 2);
    }
}

void Scroller::moveScrollBar() {
    if (!vScroller_ && !hScroller_) return;
    placeBars();

    const Axis axis = hScroller_ ? Axis::Horizontal : Axis::Vertical;
    const double maxValue = hScroller_ ? -minXlimit() : -minYlimit();
    const double value = std::min(maxValue, std::abs(hScroller_ ? contentBox()->x() : contentBox()->y()));
    const double old = std::exchange(reported_, value);
    if (value == old) return;
    scrollerChange_(
        {axis, value, maxValue, value > old ? ScrollEvent::Direction::Down : ScrollEvent::Direction::Up});
}

void Scroller::fadeBars(double alpha) {
    fade_.cancel();
    fade_ = bars_->tween({.time = kBarFadeTime, .alpha = alpha, .easing = Easing::OutQuad});
}

}  // namespace kingdoms
