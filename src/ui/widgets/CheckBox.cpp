/*
 * Touch phases drive a status and a checked flag, and showStatus() turns the pair into one frame
 * of the sheet. Touches pass on to others even when handled.
 */
#include "ui/widgets/CheckBox.h"

#include "ui/LibUI.h"

namespace kingdoms {

CheckBox::CheckBox(Stage& stage, LibUI& libUI, const CheckBoxOptions& options)
    : Group(stage),
      icon_(addSprite(libUI.createSpriteSet(RadioButton::kSheet, 2, 3), {.point = Anchor::TopLeft})),
      checked_(options.checked) {
    libUI.newLabel({.parent = this,
                    .x = 11,
                    .y = 10,
                    .text = options.text,
                    .size = 11,
                    .shadowColor = Conventions::blackColor,
                    .bounds = {0, 0, 90, 20}});
    // This only sets the status, so showStatus() has to follow for a disabled box to look disabled
    // from the start.
    setEnabled(!options.disabled);
    showStatus();
    onTouch([this](const TouchEvent& event) {
        if (status_ != Status::Disabled) checkBoxHandler(event);
        return false;
    });
}

void CheckBox::checkBoxHandler(const TouchEvent& event) {
    if (event.phase == Phase::Ended) checked_ = !checked_;
    status_ = event.phase == Phase::Began ? Status::Pressed : Status::Normal;
    showStatus();
}

void CheckBox::showStatus() {
    // Each status has an unchecked and a checked cell: Normal gives 1 and 2, Pressed 3 and 4,
    // Disabled 5 and 6.
    icon_->setCurrentFrame(2 * static_cast<int>(status_) - (checked_ ? 0 : 1));
}

}  // namespace kingdoms
