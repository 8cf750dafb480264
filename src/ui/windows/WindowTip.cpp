#include "ui/windows/WindowTip.h"

namespace kingdoms {
namespace {

constexpr Millis kRollTime = 500;
constexpr Millis kHoldTime = 2000;
constexpr Millis kFadeTime = 100;
constexpr double kRolledUpCapGap = 10;
constexpr double kMargin = 10;
constexpr double kSideMargin = 16;
/// The strip's top-left corner: a sixth of the way across, half the way down.
constexpr Point kStripCorner{kContentWidth / 6, kContentHeight / 2};

}  // namespace

WindowTip::WindowTip(Client& of, std::string message)
    : SimpleWindow(of,
                   {.bg = "image/components/popup/c.png", .offset = Point(), .closeWhenClickInside = true}),
      message_(std::move(message)) {}

void WindowTip::init() {
    const double middleX = kContentWidth / 2;
    bg()->place(Anchor::TopLeft, kStripCorner.x, kStripCorner.y);
    topCap_ =
        ui->addImage("image/components/popup/t.png", {.x = middleX, .y = kStripCorner.y - kRolledUpCapGap});
    bottomCap_ =
        ui->addImage("image/components/popup/b.png", {.x = middleX, .y = kStripCorner.y + kRolledUpCapGap});

    // A notice too long for the screen wraps within the strip: at the label's default 600 it would run
    // off both edges of the screen, and the player could not read it.
    Rect bounds = LabelOptions().bounds;
    if (stage.measureText(message_, {}).width > kContentWidth) bounds.width = bg()->width() - 2 * kSideMargin;
    label_ = libUI.newLabel({.parent = ui, .text = message_, .textColor = kWhite, .bounds = bounds});
    label_->place(Anchor::Center, middleX, kStripCorner.y);
    label_->setAlpha(0);

    const double height = label_->height() + 2 * kMargin;
    // The strip rises by half its height as it grows: kept at its corner, the paper hung below its rollers.
    roll(height, kStripCorner.y - height / 2, height / 2 + topCap_->height() / 2, [this] {
        label_->place(Anchor::Center, kContentWidth / 2, kStripCorner.y);
        hold();
    });
}

/// The strip's top goes to `top` as its height goes to `height`; the caps move about the middle of the
/// content area.
void WindowTip::roll(double height, double top, double capGap, Action onDone) {
    topCap_->tween({.time = kRollTime, .y = kStripCorner.y - capGap, .easing = Easing::InOutQuad});
    bottomCap_->tween({.time = kRollTime, .y = kStripCorner.y + capGap, .easing = Easing::InOutQuad});
    bg()->tween({.time = kRollTime,
                 .y = top,
                 .height = height,
                 .easing = Easing::InOutQuad,
                 .onComplete = std::move(onDone)});
}

void WindowTip::hold() {
    if (isClosing()) return;
    label_->tween({.time = kFadeTime, .alpha = 1, .easing = Easing::InOutQuad});
    after(kFadeTime + kHoldTime, [this] { rollUp(); });
}

void WindowTip::rollUp() {
    label_->tween({.time = kFadeTime, .delay = 150, .alpha = 0, .easing = Easing::InOutQuad});
    roll(1, kStripCorner.y, kRolledUpCapGap, [this] {
        contentContainer->tween({.time = kFadeTime, .alpha = 0, .onComplete = [this] { close(); }});
    });
}

}  // namespace kingdoms
