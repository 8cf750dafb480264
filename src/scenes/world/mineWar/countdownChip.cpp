/*
 * Builds a timer label without its own image, puts a plate behind it and shifts the whole so that
 * the plate's middle lies on the given point.
 */
#include "scenes/world/mineWar/countdownChip.h"

#include <fmt/core.h>

namespace kingdoms {

TimerLabel* addCountdownChip(LibComponent& libComponent, std::string_view kind, TimerLabelOptions options) {
    constexpr double kSignWidth = 17;  // the sign and its halo, clear of a pale plate
    const Point middle{options.x, options.y};
    options.hideImg = true;
    options.name = fmt::format("{}Countdown", kind);
    TimerLabel* countdown = libComponent.timerLabel(options);

    Image* plate = countdown->addImage(
        fmt::format("image/mineWars/countdown_{}.png", kind),
        {.x = -kSignWidth, .y = options.fontSize * kLineHeight / 2, .point = Anchor::CenterLeft});
    plate->toBack();
    // If the plate's centre is at (20, 8) inside the countdown and the point is (100, 50), the
    // countdown goes to (80, 42).
    countdown->setPosition(middle - plate->boundsInParent().center());
    return countdown;
}

}  // namespace kingdoms
