/*
 * Builds the registration form and turns a tap on its button into a new account. submit() checks
 * the input on the spot, then calls the bridge, which blocks until the service has answered, and
 * the status decides between an alert and the way on. The way on passes the row from
 * saveDefaultAccount() to the server screen as the account to sign in with.
 */
#include "scenes/city/entry/SceneRegister.h"

#include "scenes/city/entry/SceneInit.h"
#include "scenes/city/entry/SceneSelectServer.h"

namespace kingdoms {
namespace {

constexpr std::size_t kShortestEmail = 3;

// Rows are 37 apart and 30 high, so 7 stays free between them: row 0 starts at y 64, row 2 at 64 +
// 74 = 138.
TextInputOptions fieldInRow(int row, InputType type, bool secure) {
    return {.x = 205, .y = 64 + 37 * row, .width = 165, .height = 30, .inputType = type, .isSecure = secure};
}

/// The text of a status that refuses the registration; the others let it go on.
std::optional<std::string_view> refusalKey(const std::string& email, std::optional<int> status) {
    // Tested before the status, so a malformed address wins: "ab" with status 22 gives
    // login_invalid_passPort.
    if (email.size() < kShortestEmail || email.find('@') == std::string::npos)
        return "login_invalid_passPort";
    switch (status.value_or(-1)) {
        case 12: return "login_invalid_passPort";
        case 21: return "regist_check_msg_201";
        case 22: return "regist_check_msg_502";
        case 23: return "regist_check_msg_503";
        default: return std::nullopt;
    }
}

}  // namespace

void SceneRegister::init() {
    addBackdrop("image/scene/accountBg.jpg");
    ui->addImage("image/login/registBg.png", {.x = kContentCenter.x, .y = 40, .point = Anchor::TopCenter});
    gameKit.titlePlate({.parent = ui, .y = 22, .text = _("login_regist_title")});
    addBackButton(ui, [this] { libScene.open<SceneInit>(); });

    email_ = addField("login_regist_passport", fieldInRow(0, InputType::Email, false));
    password_ = addField("login_regist_password", fieldInRow(1, InputType::Default, true));
    repeat_ = addField("login_regist_repeat", fieldInRow(2, InputType::Default, true));
    if (isAndroid()) {
        for (TextField* field : nativeObjects()) field->setFontSize(field->isSecure() ? 14 : 12);
    }
    libComponent.greenButton(
        {.parent = ui, .x = 240, .y = 205, .text = _("login_register"), .onRelease = [this] { submit(); }});
}

void SceneRegister::submit() {
    stage.setKeyboardFocus(nullptr);
    const std::string email = email_->getText();
    const std::string password = password_->getText();
    // An empty repeat field is not caught here but left to checkNewPassword().
    if (email.empty() || password.empty()) return alert("login_empty_data");

    // Checked before the bridge registers, which it cannot undo: an account would stand with the
    // password that the player was just told is refused.
    const PasswordCheck check = checkNewPassword(password, repeat_->getText());
    // Only a bad length clears both password fields; after another refusal the text stays for the
    // player to correct.
    if (check == PasswordCheck::BadLength) {
        for (TextInput* field : {password_, repeat_}) field->setText("");
    }
    if (check != PasswordCheck::Accepted) return;

    const Zelvor::Result result = zelvor.regist(email, password);
    // Has to come before the result is dereferenced, since it holds nothing when the service gave
    // no answer.
    if (!reached(result)) return;
    const SignIn outcome = SignIn::from(*result);
    if (outcome.status == 0) {
        takeUserId(outcome.userId);
    } else if (const std::optional<std::string_view> refusal = refusalKey(email, outcome.status)) {
        return alert(*refusal);
    }
    goRegist(email, password);
}

void SceneRegister::goRegist(const std::string& userName, const std::string& password) {
    // Stays on across the change of scene; SceneSelectServer::initUI() turns it off.
    stage.setBusy(true);
    zelvor.initAd();
    registSuccessful(userName, password);
}

void SceneRegister::registSuccessful(const std::string& userName, const std::string& password) {
    libScene.open<SceneSelectServer>(saveDefaultAccount(userName, password));
}

}  // namespace kingdoms
