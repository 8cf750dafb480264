#include "ui/windows/WindowTip.h"

namespace kingdoms {
namespace {

constexpr Millis kRollTime = 500;
constexpr Millis kHoldTime = 2000;
constexpr Millis kFadeTime = 100;
constexpr double kRolledUpCapGap = 10;
constexpr double kMargin = 10;
constexpr double kSideMargin = 16;

}  // namespace

WindowTip::WindowTip(Client& of, std::string message)
    : SimpleWindow(of,
                   {.bg = "image/components/popup/c.png", .offset = Point(), .closeWhenClickInside = true}),
      message_(std::move(message)) {}

void WindowTip::init() {
    const Point middle = kContentCenter;
    bg()->place(Anchor::Center, middle.x, middle.y);
    topCap_ = ui->addImage("image/components/popup/t.png", {.x = middle.x, .y = middle.y - kRolledUpCapGap});
    bottomCap_ =
        ui->addImage("image/components/popup/b.png", {.x = middle.x, .y = middle.y + kRolledUpCapGap});

    label_ = libUI.newLabel({.parent = ui,
                             .text = message_,
                             .textColor = kWhite,
                             .bounds = {0, 0, bg()->width() - 2 * kSideMargin, 20}});
    label_->place(Anchor::Center, middle.x, middle.y);
    label_->setAlpha(0);

    const double height = label_->height() + 2 * kMargin;
    roll(height, (height + topCap_->height()) / 2, [this] { hold(); });
}

void WindowTip::roll(double height, double capGap, Action onDone) {
    topCap_->tween({.time = kRollTime, .y = kContentCenter.y - capGap, .easing = Easing::InOutQuad});
    bottomCap_->tween({.time = kRollTime, .y = kContentCenter.y + capGap, .easing = Easing::InOutQuad});
    bg()->tween(
        {.time = kRollTime, .height = height, .easing = Easing::InOutQuad, .onComplete = std::move(onDone)});
}

void WindowTip::hold() {
    if (isClosing()) return;
    label_->tween({.time = kFadeTime, .alpha = 1, .easing = Easing::InOutQuad});
    after(kFadeTime + kHoldTime, [this] { rollUp(); });
}

void WindowTip::rollUp() {
    label_->tween({.time = kFadeTime, .delay = 150, .alpha = 0, .easing = Easing::InOutQuad});
    roll(1, kRolledUpCapGap, [this] {
        contentContainer->tween({.time = kFadeTime, .alpha = 0, .onComplete = [this] { close(); }});
    });
}

}  // namespace kingdoms
