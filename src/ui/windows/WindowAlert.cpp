/*
 * Lays the dialog's message out as left-aligned text with bounds 320 wide, and adds the dialog's
 * close button.
 */
#include "ui/windows/WindowAlert.h"

namespace kingdoms {

void WindowAlert::init() {
    libUI.newLabel({.parent = ui,
                    .x = 20,
                    .y = 30,
                    .text = message,
                    .textColor = LibUI::brownColor2,
                    .align = Align::Left,
                    .bounds = {0, 0, 320, 20}});
    addCloseButton();
}

}  // namespace kingdoms
