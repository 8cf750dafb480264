/*
 * Runs one line of text from right to left through a masked band, again and again, and opens its
 * web address when it is tapped. A new notice replaces the text, stops the old timer and tween and
 * parks the group far to the right; each tick of the new timer then starts one pass. The group
 * moves rather than the label, so the underline travels along.
 */
#include "scenes/social/chat/NoticeTicker.h"

#include "base/numbers.h"
#include "engine/Stage.h"
#include "ui/widgets/Conventions.h"

namespace kingdoms {
namespace {

constexpr Color kMagenta{255, 0, 255};
constexpr double kCrossing = 420;
constexpr double kMillisPerUnit = 20;
/// A notice waits this far to the right, and its own width further: at first, and between passes.
constexpr double kFirstStart = 480;
constexpr double kLaterStart = 400;

}  // namespace

NoticeTicker::NoticeTicker(Stage& stage, Point center) : Group(stage) {
    const Rect band =
        addImage("image/components/mask_chat.png", {.x = center.x, .y = center.y})->boundsInParent();
    setMask(band);
    labelGroup_ = addGroup(kFirstStart, band.y);
    labelGroup_->setName("notice");
    labelGroup_->onTouch([this](const TouchEvent& event) { return handleTouch(event); });
}

void NoticeTicker::showTheNotice(std::string text, std::optional<std::string> url) {
    jumpUrl_ = std::move(url);
    // Line breaks are dropped, not turned into blanks, so the words on either side of one join up.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    labelGroup_->removeChildren();
    label_ = labelGroup_->addText(std::move(text), {}, {.size = 12, .font = Font::Bold, .color = kMagenta});
    const auto [width, height] = label_->localBounds().size();
    labelGroup_->addLine({0, height - 1}, {width, height - 1}, kMagenta);

    // Both must stop before the group is placed, or the old pass would move the new text and
    // rewind it by the old width.
    noticeTimer_.cancel();
    move_.cancel();
    labelGroup_->setX(kFirstStart + width);
    // A text 100 units wide gets (420 + 100) * 20 = 10400 ms for a pass.
    const auto period = saturate<Millis>((kCrossing + width) * kMillisPerUnit);
    noticeTimer_ = every(period, [this, period] { scroll(period); });
}

void NoticeTicker::scroll(Millis period) {
    const double width = label_->width();
    const auto rewind = [this, width] { labelGroup_->setX(kLaterStart + width); };
    // A pass lasts exactly one period, so the timer may come a frame before its end.
    if (move_.isActive()) {
        move_.cancel();
        rewind();
    }
    move_ = labelGroup_->tween({.time = period, .x = -width, .onComplete = rewind});
}

bool NoticeTicker::handleTouch(const TouchEvent& event) {
    if (event.phase == Phase::Began) {
        isPressed_ = true;
        labelGroup_->takeFocus(event.id);
        label_->setColor(Conventions::greenColor);
    } else if (event.phase != Phase::Moved && std::exchange(isPressed_, false)) {
        // Whatever ends the touch takes the pressed colour away, but only Ended opens the address.
        label_->setColor(Conventions::goldColor);
        if (event.phase == Phase::Ended && jumpUrl_) stage().platform().device->openUrl(*jumpUrl_);
    }
    return true;
}

}  // namespace kingdoms
