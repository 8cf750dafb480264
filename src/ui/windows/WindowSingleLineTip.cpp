/*
 * Shows a short notice that plays by itself from open() to close(). Two tweens are queued at once
 * on the container, the second delayed until the first and the hold are over, and its end removes
 * the window.
 */
#include "ui/windows/WindowSingleLineTip.h"

namespace kingdoms {
namespace {

constexpr double kRise = 30;
constexpr Millis kRiseTime = 400;
constexpr Millis kHoldTime = 800;

}  // namespace

void WindowSingleLineTip::open() {
    addPlate("image/mineWars/tipBg.png");
    libUI.newLabel({.parent = ui,
                    .x = 10,
                    .y = 4,
                    .text = options_.message,
                    .size = 12,
                    .textColor = options_.textColor,
                    .shadowColor = options_.shadowColor,
                    .bounds = {0, 0, 180, 20}});
    // Comes before the placing, so that the offset counts from the parent's origin.
    if (options_.parent) options_.parent->insert(container);

    const Point place = options_.offset;
    // Starts kRise below its place: for an offset y of 200 it starts at 230, rests at 200 and ends
    // at 170.
    container->place(Anchor::BottomCenter, place.x, place.y + kRise);
    container->setHitTestable(false);
    container->setAlpha(0);
    show();

    container->tween({.time = kRiseTime, .y = place.y, .alpha = 1, .easing = Easing::InOutQuad});
    // The delay counts from now: the rise ends at 400 ms, the hold at 1200 and the fade at 1600.
    container->tween({.time = kRiseTime,
                      .delay = kRiseTime + kHoldTime,
                      .y = place.y - kRise,
                      .alpha = 0,
                      .easing = Easing::InOutQuad,
                      .onComplete = [this] { close(); }});
}

}  // namespace kingdoms
