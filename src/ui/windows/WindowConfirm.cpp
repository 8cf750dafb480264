/*
 * Asks a question and runs one of two actions that setActions() has stored. init() draws the
 * message and leaves the buttons to addButtons(), which a subclass can override for other ones.
 * Either button ends in answer(), which runs the matching action and then closes the dialog.
 */
#include "ui/windows/WindowConfirm.h"

namespace kingdoms {

void WindowComfirm::setActions(const Owner* owner, Action okFunction, Action cancelHandler) {
    okFunction_ = {owner, std::move(okFunction)};
    cancelHandler_ = {owner, std::move(cancelHandler)};
}

void WindowComfirm::init() {
    ui->addText(message, {20, 30}, {.font = Font::Bold, .color = LibUI::brownColor2, .width = 320});
    addButtons();
}

void WindowComfirm::addButtons() {
    okButton = libComponent.okButton(
        {.parent = ui, .x = 130, .y = kButtonRow, .onRelease = [this] { answer(true); }});
    cancelButton = libComponent.cancelButton(
        {.parent = ui, .x = 230, .y = kButtonRow, .onRelease = [this] { answer(false); }});
}

// Sets the same two button fields as addButtons(), so it is called in its place and not after it.
void WindowComfirm::addTextButtons(std::string_view okKey, Point ok, Point cancel) {
    const auto add = [this](std::string_view key, Point at, bool isOk) {
        return libUI.newButton(
            {.parent = ui, .x = at.x, .y = at.y, .text = _(key), .onRelease = [this, isOk] {
                 answer(isOk);
             }});
    };
    okButton = add(okKey, ok, true);
    cancelButton = add("button_cancel", cancel, false);
}

void WindowComfirm::answer(bool ok) {
    // OK acts while the dialog is still whole, so that what it opens is drawn above it.
    if (ok) {
        okFunction_();
        disableButton();
    } else {
        // Cancel goes the other way round: the buttons are off before its action runs. Without a
        // cancel action the dialog just closes.
        disableButton();
        cancelHandler_();
    }
    close();
}

}  // namespace kingdoms
