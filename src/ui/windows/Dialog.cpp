/*
 * Sets up a message window whose okButton and cancelButton are null until they are made, so
 * disableButton() checks each one.
 */
#include "ui/windows/Dialog.h"

namespace kingdoms {

Dialog::Dialog(Client& of, std::string text, const char* plate)
    : SimpleWindow(of, {.bg = plate, .closeWhenClickOuside = false, .blackBackGround = true}),
      message(text.empty() ? " " : std::move(text)) {}

void Dialog::addCloseButton() {
    okButton = libComponent.okButton({.parent = ui, .x = 170, .y = kButtonRow, .onRelease = [this] {
                                          // Disabled before close(), so that a second tap can't
                                          // close the window twice.
                                          disableButton();
                                          close();
                                      }});
}

void Dialog::disableButton() {
    for (Button* button : {okButton, cancelButton}) {
        if (button) button->setEnabled(false);
    }
}

}  // namespace kingdoms
