/*
 * Shows the message that a purchase succeeded, with one button that closes the window.
 */
#include "scenes/tasks/shop/WindowPrepaidSuccess.h"

namespace kingdoms {

void WindowPrepaidSuccess::init() {
    libUI.newLabel({.parent = ui,
                    .x = 30,
                    .y = 86,
                    .text = _("prepaid_result_success"),
                    .size = 16,
                    .textColor = LibUI::darkYellowColor,
                    .bounds = {0, 0, 300, 20}});
    okButton_ = libComponent.okButton({
        .parent = ui,
        .x = 180,
        .y = 143,
        .onRelease =
            [this] {
                // The button is disabled first, so that a second tap while the window closes
                // cannot call close() again.
                disableButton();
                close();
            },
    });
}

}  // namespace kingdoms
