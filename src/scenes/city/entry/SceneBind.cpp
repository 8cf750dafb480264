/*
 * Shows a form for an e-mail address and a password typed twice, and binds the signed-in guest to
 * them. Input is checked on the device first, then the bridge is asked, and only its consent
 * changes the user id and the saved accounts. A guest must be signed in before this screen opens,
 * as the form does not do it.
 */
#include "scenes/city/entry/SceneBind.h"

#include "runtime/DBHelper.h"
#include "scenes/city/entry/SceneSelectServer.h"
#include "scenes/city/entry/SceneTrialGame.h"

namespace kingdoms {
namespace {

constexpr double kButtonRow = 220;

// Rows lie 47 apart: 0, 1 and 2 stand at y 46, 93 and 140.
TextInputOptions fieldInRow(int row, bool secure) {
    return {.x = 156, .y = 46 + 47 * row, .width = 270, .height = 40, .isSecure = secure};
}

}  // namespace

void SceneBind::init(bool hasBackButton) {
    addBackdrop("image/scene/accountBg.jpg");
    ui->addImage("image/dialog/baseplate_small.png",
                 {.x = kContentCenter.x, .y = 16, .point = Anchor::TopCenter});
    gameKit.titlePlate({.parent = ui, .text = _("login_binding")});
    if (hasBackButton) addBackButton(ui, [this] { libScene.open<SceneTrialGame>(); });

    email_ = addField("login_email", fieldInRow(0, false));
    password_ = addField("login_password", fieldInRow(1, true));
    repeat_ = addField("login_repeat", fieldInRow(2, true));
    ui->addText(_("login_bind_tips"), {}, {.size = 13, .color = LibUI::blueColor, .width = 250})
        ->place(Anchor::CenterLeft, 54, kButtonRow);
    libComponent.blueButton(
        {.parent = ui, .x = 371, .y = kButtonRow, .text = _("login_bind_button"), .onRelease = [this] {
             submit();
         }});
}

void SceneBind::submit() {
    stage.setKeyboardFocus(nullptr);
    const std::string passport = email_->getText();
    const std::string password = password_->getText();
    const std::string repeat = repeat_->getText();
    if (passport.empty() || password.empty() || repeat.empty()) return alert("login_empty_data");

    const PasswordCheck check = checkNewPassword(password, repeat);
    // All three fields are cleared only for a bad length. When the repeat differs, the texts stay
    // for the player to correct.
    if (check == PasswordCheck::BadLength) {
        for (TextInput* field : {email_, password_, repeat_}) field->setText("");
    }
    if (check == PasswordCheck::Accepted) goBind(passport, password);
}

void SceneBind::goBind(const std::string& passport, const std::string& password) {
    const Zelvor::Result userId = zelvor.bind(passport, password);
    if (!reached(userId)) return;
    // An answer with an empty id means the binding was refused, so nothing has been saved or
    // deleted yet.
    if (userId->empty()) return alert("login_invalid_passPort");

    takeUserId(*userId);
    AccountRow account;
    // Saving the new account and dropping the guest's row belong together, so that a failure
    // between them does not leave just one done. saveDefaultAccount() opens its own atomic block,
    // which nests in this one.
    client.dbHelper.atomically([&] {
        account = saveDefaultAccount(passport, password);
        client.dbHelper.delete_(DBHelper::TABLE_USER, {{"loginType", USER_TYPE::MAC}});
    });
    libScene.open<SceneSelectServer>(account);
}

}  // namespace kingdoms
