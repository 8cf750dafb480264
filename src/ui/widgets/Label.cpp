/*
 * Draws a text in a box, making a new text node whenever the text changes, and shrinks, wraps or
 * aligns it to fit. The underline is a separate node measured from the drawn text, so changes of
 * text, colour or flag end by drawing it again. With a link handler, touches go through the press
 * tracker, which decides when the text darkens and when the handler runs.
 */
#include "ui/widgets/Label.h"

namespace kingdoms {
namespace {

constexpr int kLinkDarkening = 100;
constexpr double kUnderLineRise = 2;

// Channels stop at 0 instead of wrapping round in the cast: {191, 255, 91} becomes {91, 155, 0}.
Color darkened(Color color) {
    const auto lower = [](int channel) {
        return static_cast<std::uint8_t>(std::max(0, channel - kLinkDarkening));
    };
    return {lower(color.red), lower(color.green), lower(color.blue)};
}

}  // namespace

Label::Label(Stage& stage, const LabelOptions& options)
    : Group(stage),
      style_{.size = options.size, .font = options.font, .color = options.textColor},
      align_(options.align),
      bounds_(options.bounds),
      underLine_(options.underLine),
      shrinkToFit_(options.shrinkToFit),
      tip_(options.tip),
      linkHandler_(options.linkHandler) {
    bounds_.y += options.offset;
    if (options.shadowColor) style_.shadow = options.shadowColor->withAlpha(255);
    if (linkHandler_) {
        onTouch([this](const TouchEvent& event) {
            followLink(event);
            return false;
        });
    }
    setText(options.text);
}

void Label::setText(const Value& value) {
    if (!value.isTruthy()) return;
    std::string text = value.asText();
    if (display_ && text == text_) return;
    text_ = std::move(text);

    removeNode(display_);
    Text* display = addText(text_, bounds_.topLeft(), style_);
    display_ = display;
    if (display->width() > bounds_.width && shrinkToFit_) {
        // A text 120 wide in bounds of 90 is scaled by 0.75.
        const double scale = bounds_.width / display->width();
        display->setScale(scale);
        display->translate(bounds_.x, display->height() * (1 - scale) / 2);
    } else if (display->width() > bounds_.width) {
        // The wrapping width goes into a copy, so that style_ stays without one and the next text
        // is measured on a single line again.
        TextStyle box = style_;
        box.width = bounds_.width;
        display->setStyle(box);
    } else {
        display->translate(alignedX(display->width()), 0);
    }
    drawUnderLine();
}

void Label::setTextColor(Color color) {
    style_.color = color;
    if (display_) display_->setColor(color);
    drawUnderLine();
}

void Label::setUnderLine(bool underLine) {
    underLine_ = underLine;
    drawUnderLine();
}

double Label::alignedX(double textWidth) const {
    // With bounds 100 wide at x 0 and a text of 60, the room is 40: right alignment starts at 40,
    // centre at 20, left at 0.
    const double room = bounds_.width - textWidth;
    if (align_ == Align::Left) return bounds_.x;
    return bounds_.x + (align_ == Align::Right ? room : room / 2);
}

void Label::drawUnderLine() {
    // The old line goes before the check, so switching the underline off also clears it.
    removeNode(line_);
    if (!underLine_ || !display_) return;
    const Rect text = display_->boundsInParent();
    const double lineY = text.bottom() - kUnderLineRise;
    line_ = addLine({text.x, lineY}, {text.right(), lineY}, style_.color);
}

void Label::followLink(const TouchEvent& event) {
    // The colour is saved only while no press is held; during one the text is already darkened,
    // and that shade would be kept as the original.
    if (!press_.isFocus()) oldTextColor_ = textColor();
    switch (press_.follow(event, tip_)) {
        case Press::Step::Ignored:
        case Press::Step::Held: return;
        case Press::Step::Began: setTextColor(darkened(oldTextColor_)); return;
        case Press::Step::Released:
        case Press::Step::Cancelled:
            if (press_.isInside(event)) linkHandler_(event);
            break;
        case Press::Step::GivenUp: break;
    }
    setTextColor(oldTextColor_.withAlpha(255));
}

}  // namespace kingdoms
