#include "ui/widgets/RadioButton.h"

#include "ui/LibUI.h"

namespace kingdoms {
namespace {

constexpr int kNormalFrame = 1;
constexpr int kPressedFrame = 3;
constexpr int kDisabledFrame = 5;
constexpr Rect kCaptionBox{-30, -10, 70, 20};

}  // namespace

void RadioGroup::setSelected(const RadioButton* radio) {
    const std::optional<int> oldValue = value_;
    for (RadioButton* button : std::vector(buttons_)) {
        if (!button) continue;
        if (button == radio && button->enabled()) {
            value_ = button->value();
            // Heard at the chosen radio, before the radios after it are unselected.
            if (value_ != oldValue) changeHandler_(*this);
        } else {
            button->setSelected(false);
        }
    }
}

RadioButton::RadioButton(Stage& stage, LibUI& libUI, const RadioOptions& options)
    : Group(stage),
      value_(options.value),
      icon_(addSprite(libUI.createSpriteSet(kSheet, 2, 3))),
      caption_(add<Label>(LabelOptions{.text = options.text,
                                       .textColor = options.textColor,
                                       .shadowColor = Conventions::blackColor,
                                       .bounds = {{}, kCaptionBox.size()}})),
      changeHandler_(options.changeHandler) {
    caption_->setPosition(kCaptionBox.topLeft());
    setGroup(options.group);
    onTouch([this](const TouchEvent& event) { return enabled_ && radioHandler(event); });
}

void RadioButton::setSelected(bool selected) {
    const bool changed = std::exchange(selected_, selected) != selected;
    changeFrameIndex();
    if (changed) changeHandler_(*this);
    if (const auto group = group_; group && selected) group->setSelected(this);
}

void RadioButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        selected_ = false;
        press_.abandon();
        if (group_) group_->value_.reset();
    }
    changeFrameIndex();
}

void RadioButton::setGroup(std::shared_ptr<RadioGroup> group) {
    group_ = std::move(group);
    if (group_) group_->addRadio(this);
}

bool RadioButton::radioHandler(const TouchEvent& event) {
    const Press::Step step = press_.follow(event);
    const bool lifted = step == Press::Step::Released || step == Press::Step::Cancelled;
    if (lifted && press_.isInside(event)) setSelected(true);
    changeFrameIndex();
    return true;
}

void RadioButton::changeFrameIndex() {
    const int unselected = press_.isFocus() ? kPressedFrame : kNormalFrame;
    icon_->setCurrentFrame(enabled_ ? unselected + (selected_ ? 1 : 0) : kDisabledFrame);
}

}  // namespace kingdoms
