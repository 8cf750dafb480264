/*
 * Draws the error picture with the message below it and the dialog's close button.
 */
#include "ui/windows/WindowError.h"

namespace kingdoms {

void WindowError::init() {
    ui->addImage("image/components/error.png", {.x = 170, .y = 10});
    Label* label = libUI.newLabel(
        {.parent = ui, .x = 20, .text = message, .size = 16, .textColor = kWhite, .bounds = {0, 0, 300, 20}});
    // The height is known only once the text is laid out. The middle stays at 83: a label 40 high
    // starts at 63.
    label->setY(83 - label->height() / 2);
    addCloseButton();
}

}  // namespace kingdoms
