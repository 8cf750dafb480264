/*
 * Wraps a native text field and lifts the screen while a low field is edited. The field is placed
 * on the screen and not within its parent, so moveInput() shifts the screen's ui and the watched
 * fields separately. fieldHandler() calls the caller's handlers, notes the current interface in
 * currentInterFace_ and raises or drops it. onRemoved() drops it too, using the interface noted
 * last.
 */
#include "ui/widgets/TextInput.h"

#include "runtime/SceneBase.h"
#include "ui/LibUI.h"

namespace kingdoms {
namespace {

/// The lowest line of the screen that the keyboard leaves free.
constexpr double kKeyboardTop = 125;
/// A tablet's fields count in pixels, of which it has two and a bit to a unit.
constexpr double kTabletFontSize = 34 * kContentWidth / 1024;

}  // namespace

// A width or height of zero or less falls back to the default. area_ must stay declared before
// inputField_, which is created from it.
TextInput::TextInput(Stage& stage, Client& client, const TextInputOptions& options)
    : Group(stage),
      client_(client),
      area_(options.x, options.y, options.width > 0 ? options.width : TextInputOptions().width,
            options.height > 0 ? options.height : TextInputOptions().height),
      lift_(options.lift),
      inputField_(stage.addTextField(*this, area_)),
      submitHandler_(options.submitHandler),
      beganHandler_(options.beganHandler),
      endedHandler_(options.endedHandler) {
    inputField_->setName(options.name);
    inputField_->onEdit(guard([this](EditPhase phase) { fieldHandler(phase); }));
    if (stage.device().model == "iPad") inputField_->setFontSize(kTabletFontSize);
    setTextColor(Conventions::brownColor);
    setInputType(options.inputType);
    setIsSecure(options.isSecure);
    setText(options.text);
    // The loop in moveInput() skips fields that the screen doesn't watch.
    if (options.root) options.root->watchNativeObject(inputField_);
}

// Once the field is gone its text reads as empty, and the calls that would change the field do
// nothing.
std::string TextInput::getText() const {
    return inputField_ ? inputField_->text() : std::string();
}

void TextInput::setText(const Value& text) {
    if (inputField_) inputField_->setText(text.asText());
}

void TextInput::setTextColor(Color color) {
    if (inputField_) inputField_->setTextColor(color);
}

void TextInput::setInputType(InputType type) {
    if (inputField_) inputField_->setInputType(type);
}

void TextInput::setIsSecure(bool secure) {
    if (inputField_) inputField_->setSecure(secure);
}

void TextInput::setVisible(bool visible) {
    Group::setVisible(visible);
    if (inputField_) inputField_->setVisible(visible);
}

void TextInput::onRemoved() {
    // A field removed while it is edited would otherwise leave its screen lifted for good.
    moveInput(-1);
    removeNode(inputField_);
}

void TextInput::fieldHandler(EditPhase phase) {
    switch (phase) {
        case EditPhase::Began:
            beganHandler_(getText());
            currentInterFace_ = client_.libScene.newInterface();
            return moveInput(1);
        case EditPhase::Ended:
            endedHandler_(getText());
            currentInterFace_ = client_.libScene.newInterface();
            return moveInput(-1);
        case EditPhase::Submitted: stage().setKeyboardFocus(nullptr); submitHandler_(getText());
    }
}

void TextInput::moveInput(int direction) {
    SceneBase* screen = currentInterFace_;
    // An input that was never edited has no screen noted and stops here. So does one whose screen
    // is no longer the current interface, which keeps a late drop from moving another window.
    if (!screen || screen != client_.libScene.newInterface() || !screen->hasInput()) return;
    if (area_.bottom() < kKeyboardTop) return;

    // A field from 100 to 130 needs a rise of 5. A given lift_ replaces that amount, but a field
    // that ends above kKeyboardTop has already returned.
    const double rise = lift_ ? double{lift_->screen} : area_.bottom() - kKeyboardTop;
    const double lift = direction > 0 ? rise : 0;
    screen->ui->setY(-lift);
    const std::vector<TextField*> watched = screen->nativeObjects();
    for (const TextInput* input : client_.state<LibUI>().textInputs()) {
        TextField* field = input->inputField_;
        if (std::ranges::find(watched, field) == watched.end()) continue;
        // Going up is relative to where the field stands. Going down restores its own place on the
        // screen, so a second drop changes nothing.
        field->setY(direction > 0 ? field->y() - lift : input->yOnScreen());
    }
    // Has to follow the loop, which may have shifted this field as well.
    if (lift_ && direction > 0 && inputField_) inputField_->setY(lift_->fieldY);
}

}  // namespace kingdoms
