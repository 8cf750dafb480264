/*
 * Keeps content inside a fixed viewport and draws a bar along an axis on which the content is
 * longer. refreshScrollLimit() measures the content, sets the limits that DragContainer works with
 * and rebuilds the bars, so it has to run again after a change of size. Limits are zero or
 * negative, while scroll() and the reports count offsets as positive. Drags arrive through the
 * onDragBegan(), onMoved() and onCoasted() hooks and scroll() sets an offset directly; both ways
 * lead to moveScrollBar(), which places the bars and calls scrollerChange_.
 */
#include "ui/widgets/Scroller.h"

#include <cmath>

#include "ui/widgets/NineSlice.h"

namespace kingdoms {
namespace {

constexpr double kStopSpeed = 0.01;
constexpr double kBarThickness = 4;
constexpr double kRestingBarAlpha = 0.2;
constexpr Millis kBarFadeTime = 500;

// The limit is negative here, so viewport - limit is the content's length. A viewport of 100 with
// a limit of -300 shows a quarter of 400 units and gets a bar of 25.
double barLength(double viewport, double limit) {
    return std::floor(viewport * viewport / (viewport - limit));
}

// The centre travels over viewport - length. With a bar of 25, a viewport of 100 and a limit of
// -300, position -150 gives 12.5 + 0.5 * 75 = 50. The limit must not be 0, so bars are made only
// along an axis with a negative one.
double barCentre(double length, double viewport, double position, double limit) {
    return length / 2 + std::abs(position / limit) * (viewport - length);
}

}  // namespace

Scroller::Scroller(Stage& stage, const ScrollerOptions& options)
    : DragContainer(stage, options.content, kStopSpeed, Follow::FromLastFrame),
      viewport_(options.width, options.height),
      scrollerChange_(options.scrollerChange),
      bars_(addGroup()) {
    refreshScrollLimit();
}

void Scroller::refreshScrollLimit() {
    const Size content = contentExtent().size();
    const Point lowest{std::min(0.0, viewport_.width - content.width),
                       std::min(0.0, viewport_.height - content.height)};
    // A greater limit means shorter content. The old limits have to be read before setLimits()
    // replaces them.
    const bool shrank = lowest.x > minXlimit() || lowest.y > minYlimit();
    setLimits(lowest, {});
    // Shorter content would otherwise stay scrolled past its end, showing nothing, until it is dragged.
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
    for (Job& fade : fades_) fade.cancel();
    if (minYlimit() < 0) {
        const Size size{kBarThickness, barLength(viewport_.height, minYlimit())};
        vScroller_ = bars_->add<NineSlice>("image/components/vscroller.png", size, Cuts{1, 4, 5, 6});
    }
    if (minXlimit() < 0) {
        const Size size{barLength(viewport_.width, minXlimit()), kBarThickness};
        hScroller_ = bars_->add<NineSlice>("image/components/hscroller.png", size, Cuts{5, 6, 1, 4});
    }
    // New bars stand at the start of their travel and report afresh, from 0.
    reported_ = 0;
    for (Node* bar : {vScroller_.get(), hScroller_.get()}) {
        if (bar) bar->setAlpha(kRestingBarAlpha);
    }
    placeBars({});
}

void Scroller::placeBars(Point position) {
    if (Node* bar = vScroller_) {
        bar->place(Anchor::Center, viewport_.width + kBarThickness / 2,
                   barCentre(bar->height(), viewport_.height, position.y, minYlimit()));
    }
    if (Node* bar = hScroller_) {
        bar->place(Anchor::Center, barCentre(bar->width(), viewport_.width, position.x, minXlimit()),
                   viewport_.height + kBarThickness / 2);
    }
}

void Scroller::moveScrollBar() {
    if (!vScroller_ && !hScroller_) return;
    placeBars(contentBox()->position());

    // With both bars present only the horizontal axis is reported.
    const Axis axis = hScroller_ ? Axis::Horizontal : Axis::Vertical;
    const double maxValue = hScroller_ ? -minXlimit() : -minYlimit();
    // The offset is kept as it stands; only the report is capped at the end.
    const double offset = std::abs(hScroller_ ? contentBox()->x() : contentBox()->y());
    // Stored before the early return, so the next move is compared with where the content really
    // stood. With a maximum of 300, going from 290 to 310 reports 300, downwards.
    const double old = std::exchange(reported_, offset);
    const double value = std::min(maxValue, offset);
    if (value == old) return;
    scrollerChange_(
        {axis, value, maxValue, value > old ? ScrollEvent::Direction::Down : ScrollEvent::Direction::Up});
}

void Scroller::fadeBar(Axis axis, double alpha) {
    Job& fade = fades_[axis == Axis::Horizontal ? 1 : 0];
    Node* bar = axis == Axis::Horizontal ? hScroller_.get() : vScroller_.get();
    // A fade still running would go on changing the same alpha.
    fade.cancel();
    if (bar) fade = bar->tween({.time = kBarFadeTime, .alpha = alpha, .easing = Easing::OutQuad});
}

void Scroller::onDragBegan() {
    fadeBar(Axis::Vertical, 1);
    fadeBar(Axis::Horizontal, 1);
    // Lets onCoasted() fade each bar out once more. It sets a flag on the first frame at zero
    // velocity, so later frames at rest don't restart the fade.
    settled_ = {};
}

void Scroller::onCoasted(Point velocity) {
    // Each bar goes out on the frame that its own axis comes to rest.
    if (velocity.y == 0 && !std::exchange(settled_.vertical, true)) fadeBar(Axis::Vertical, 0);
    if (velocity.x == 0 && !std::exchange(settled_.horizontal, true)) fadeBar(Axis::Horizontal, 0);
}

}  // namespace kingdoms
