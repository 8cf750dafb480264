#include "engine/BusyIndicator.h"

#include <cmath>
#include <numbers>

#include "engine/Stage.h"

namespace kingdoms {
namespace {

/// Replies quicker than this show no indicator at all.
constexpr Millis kPatience = 250;
constexpr Millis kStepTime = 83;
constexpr int kDotCount = 10;
constexpr double kRadius = 14;

}  // namespace

BusyIndicator::BusyIndicator(Stage& stage) : Group(stage) {
    addRect({-28, -28, 56, 56}, {.fill = {14, 10, 8, 200}, .cornerRadius = 12});
    dots_ = addGroup();
    for (int i = 0; i < kDotCount; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDotCount;
        dots_->addRect({kRadius * std::sin(angle) - 3, -kRadius * std::cos(angle) - 3, 6, 6},
                       {.fill = {255, 214, 120}, .cornerRadius = 3});
    }
    setName("busyIndicator");
    setPosition(kContentCenter);
    setHitTestable(false);
    setVisible(false);
}

void BusyIndicator::setOn(bool on) {
    if (on == isOn()) return;
    since_ = on ? std::optional(stage().clock().elapsed()) : std::nullopt;
    turning_.cancel();
    if (on) turning_ = every(kStepTime, [this] { turn(); });
    turn();
}

void BusyIndicator::turn() {
    const Millis waited = since_ ? stage().clock().elapsed() - *since_ : 0;
    setVisible(waited >= kPatience);
    const Millis brightest = waited / kStepTime;
    for (int i = 0; i < kDotCount; ++i) {
        const auto behind = static_cast<double>((brightest + kDotCount - i) % kDotCount);
        dots_->child(i)->setAlpha(1 - behind / kDotCount * 0.9);
    }
}

}  // namespace kingdoms
