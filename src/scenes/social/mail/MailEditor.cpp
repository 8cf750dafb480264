/*
 * Builds the form for writing a mail, checks it and sends it. The button leads to send(), which
 * stops at the first empty field or else makes the request; the reply arrives in Listener1710,
 * which leaves the screen if there was no error. addForm() has to run first, since it creates the
 * three fields that sending reads.
 */
#include "scenes/social/mail/MailEditor.h"

#include "scenes/social/mail/SceneMailList.h"

namespace kingdoms {
namespace {

constexpr Rect kBodyArea{33, 105, 414, 151};
constexpr double kLineWidth = 361;

}  // namespace

void MailEditor::addForm(const Form& form) {
    addSideBars();
    gameKit.framedPanel(
        {.parent = ui, .x = 10, .y = 4, .point = Anchor::TopLeft, .width = 460, .height = 266});
    receiver_ = addLine("mail_to", 38, form.lineHeight, form.receiver);
    subject_ = addLine("mail_sujects", 81.5, form.lineHeight, form.subject);
    body_ = libUI.newTextInput({.parent = ui,
                                .x = kBodyArea.x,
                                .y = kBodyArea.y,
                                .width = kBodyArea.width,
                                .height = kBodyArea.height,
                                .text = form.body,
                                .root = this});
    libUI.newButton({.parent = ui,
                     .x = 63,
                     .y = kButtonRow,
                     .buttonColor = ButtonColor::Green,
                     .text = _(form.sendKey),
                     .onRelease = [this] { send(); }});
}

// The label and the field share the middle line, from which the field's top is derived: with
// middle 81.5 and height 24 it lies at 69.5. The left edge is 447 - 361 = 86, so the field ends
// flush with the body below.
TextInput* MailEditor::addLine(const char* labelKey, double middle, double height, const std::string& text) {
    ui->addText(_(labelKey), {}, {.font = Font::Bold, .color = LibUI::darkGoldColor})
        ->place(Anchor::CenterLeft, kBodyArea.x + 4, middle);
    return libUI.newTextInput({.parent = ui,
                               .x = kBodyArea.right() - kLineWidth,
                               .y = middle - height / 2,
                               .width = kLineWidth,
                               .height = height,
                               .text = text,
                               .root = this});
}

void MailEditor::send() {
    // Checked from top to bottom, so the player gets one alert at a time, for the uppermost empty
    // field.
    for (const auto& [field, alertKey] : {std::pair{receiver_, "mail_err_no_receiver"},
                                          {subject_, "mail_err_no_subject"},
                                          {body_, "mail_err_no_content"}}) {
        if (!field->getText().empty()) continue;
        libUI.newAlert(_(alertKey));
        return;
    }
    model.get(
        protocol::C_MAIL_SEND, this, &MailEditor::Listener1710,
        {{"name", receiver_->getText()}, {"title", subject_->getText()}, {"content", body_->getText()}});
}

void MailEditor::Listener1710(const ReplyEvent& event) {
    // Comes before the error check, so a refused mail ends its listening too. The form then stays
    // open with its text, ready for another try.
    stopListening(event);
    if (!exception.throw_(event)) leave();
}

void MailEditor::leave() {
    // Runs a copy, which stays alive even if the action replaces the member or destroys this
    // screen.
    if (const Action action = fun) return action();
    libScene.open<SceneMailList>();
}

}  // namespace kingdoms
