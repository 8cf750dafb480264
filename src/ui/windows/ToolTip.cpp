/*
 * Shows a text in a rounded dark box beside the finger until it is touched. The label is made
 * first, because the box takes its size from the laid-out text and is then sent behind it. That
 * size also decides how far the tip may go to the right and down.
 */
#include "ui/windows/ToolTip.h"

#include "base/log.h"

namespace kingdoms {
namespace {

constexpr Point kFromFinger{30, 30};
constexpr double kPadding = 20;

}  // namespace

void ToolTip::open(Point finger) {
    const Label* label = libUI.newLabel({.parent = ui,
                                         .x = 5,
                                         .y = 5,
                                         .text = tipText,
                                         .textColor = kWhite,
                                         .align = Align::Left,
                                         .bounds = {0, 0, 180, 40}});
    // A label of 100 by 16 gets a box of 120 by 36. As the text starts at 5, 15 remain to its
    // right and below it.
    const Size size{label->width() + kPadding, label->height() + kPadding};
    ui->addRect({{}, size}, {.fill = kBlack.withAlpha(200), .cornerRadius = 10})->toBack();

    // A set offset replaces the finger's place altogether; otherwise a finger at (100, 50) asks
    // for (130, 80).
    const Point wanted = offset.value_or(finger + kFromFinger);
    // Pulls the box back from the right and bottom edges: one 120 wide starts no further right
    // than kContentWidth - 120.
    container->setPosition(std::min(wanted.x, kContentWidth - size.width),
                           std::min(wanted.y, kContentHeight - size.height));
    container->onTouch([this](const TouchEvent&) {
        close();
        return false;
    });
    show();
}

void ToolTip::close() {
    if (!container->isDisplayed()) return;
    log::info(kRemoveSelfReminder);
    container->removeSelf();
}

}  // namespace kingdoms
