/*
 * Offers the ways into the game: signing in through the form, playing as a guest, registering, or
 * a social sign-in reported by an event. Each path that signs in here puts the user id into the
 * shared model before it opens the next screen. Accounts are saved only after the service has
 * answered, and the saved row is what the server screen receives.
 */
#include "scenes/city/entry/SceneInit.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/strings.h"
#include "scenes/city/entry/SceneRegister.h"
#include "scenes/city/entry/SceneSelectServer.h"
#include "scenes/city/entry/SceneTrialGame.h"

namespace kingdoms {
namespace {

/// The form and the buttons stand in one column, right of the hero.
constexpr double kColumn = 326;
constexpr double kButtonRow = 276;
constexpr double kFieldLeft = 280;
constexpr double kFieldWidth = 165;

}  // namespace

void SceneInit::init() {
    addBackdrop("image/scene/initBg.jpg");
    ui->addImage("image/login/hero.png", {.y = kContentHeight, .point = Anchor::BottomLeft});
    libComponent.greenButton(
        {.parent = ui, .x = kColumn - 60, .y = kButtonRow, .text = _("login_trial"), .onRelease = [this] {
             playAsGuest();
         }});
    libComponent.greenButton(
        {.parent = ui, .x = kColumn + 60, .y = kButtonRow, .text = _("login_register"), .onRelease = [this] {
             libScene.open<SceneRegister>();
         }});
    addForm();
}

void SceneInit::addForm() {
    // With no default account saved, an empty row stands in and the fields start blank.
    AccountRow offered = savedAccount({{"isDefault", 1}}).value_or(AccountRow());
    // The form is for e-mail accounts. A guest or social default is blanked out, so its passport
    // and password do not appear in the fields.
    if (offered.isGuest() || offered.loginType == USER_TYPE::FACEBOOK) offered = {};

    ui->addImage("image/login/formBg.png", {.x = kColumn, .y = 32, .point = Anchor::TopCenter});
    gameKit.titlePlate({.parent = ui, .x = kColumn, .y = 14, .text = _("login_title")});
    // Half the height is taken off each y, so the fields stay centred on 70 and 107 at either
    // size: the first one starts at 52.5 on Android and at 56.5 elsewhere.
    const double height = isAndroid() ? 35 : 27;
    TextInput* email = addField("login_email", {.x = kFieldLeft,
                                                .y = 70 - height / 2,
                                                .width = kFieldWidth,
                                                .height = height,
                                                .text = offered.passport,
                                                .inputType = InputType::Email});
    const TextInput* password = addField("login_password", {.x = kFieldLeft,
                                                            .y = 107 - height / 2,
                                                            .width = kFieldWidth,
                                                            .height = height,
                                                            .text = offered.passwd,
                                                            .isSecure = true});
    if (isAndroid()) email->getRealInputField()->setFontSize(14);

    // The handler holds the fields, not their texts, and so reads what they contain at the moment
    // of the press.
    addAnimatedButton("sv", {kColumn, 196}, "loginButton",
                      [this, email, password] { goLogin(email->getText(), password->getText()); });
}

void SceneInit::goLogin(const std::string& userName, const std::string& passwd) {
    if (userName.empty() || passwd.empty()) return alert("login_empty_data");
    checkPassport(userName, passwd);
}

void SceneInit::checkPassport(const std::string& userName, const std::string& passwd) {
    // The order matters: servers are fetched only after a sign-in that was not refused, and the
    // account is saved only when both steps succeed. A failed attempt thus leaves the saved
    // password and the default as they were.
    if (signIn(userName, passwd) && fetchServers())
        libScene.open<SceneSelectServer>(saveDefaultAccount(userName, passwd));
}

void SceneInit::playAsGuest() {
    // A guest saved on this device is used again; a new one is registered only when there is none.
    const std::optional<AccountRow> guest = savedAccount({{"loginType", USER_TYPE::MAC}});
    if (!guest) return createGuest();
    // The guest goes on whatever the status: the server refuses a guest it does not know.
    const Zelvor::Result result = zelvor.login(guest->passport, guest->passwd);
    if (!reached(result)) return;
    // Only the id is taken from the answer, and its status is left unread.
    takeUserId(SignIn::from(*result).userId);
    libScene.open<SceneTrialGame>();
}

void SceneInit::createGuest() {
    const Zelvor::Result result = zelvor.autoRegist();
    if (!reached(result)) return;
    const std::vector<std::string> pieces = Utils::explode("&", *result);
    // The reply "abc&17" gives passport "abc" and user id "17". The count is tested first because
    // the second piece may be absent, and a reply lacking either part stops here, before anything
    // is saved.
    if (pieces.size() < 2 || pieces[0].empty() || pieces[1].empty()) return alert("exception_0");

    takeUserId(pieces[1]);
    // The password is worked out from the passport, as the reply is not asked for one. The row is
    // saved as the default and under the guest type, by which playAsGuest() finds it next time.
    libScene.open<SceneSelectServer>(addAccount({.passport = pieces[0],
                                                 .passwd = AccountRow::guestPassword(pieces[0]),
                                                 .loginType = USER_TYPE::MAC,
                                                 .isDefault = true}));
}

void SceneInit::facebookListener(const SocialEvent& event) {
    // Only a completed login carries on; other events are logged and change nothing.
    if (event.type != "session" || event.phase != "login") {
        return log::info(
            fmt::format("social sign-in: {} {}", escapeControls(event.type), escapeControls(event.phase)));
    }
    const std::string& url = client.settings.socialSignInUrl;
    // The token would otherwise cross the network in the clear.
    if (!url.starts_with("https://")) return alert("sys_network_config_error");
    // The token is encoded because a character such as "&" or "+" in it would change the meaning
    // of the form.
    stage.platform().network->request(
        {.url = url, .form = "access_token=" + encodeUrl(event.token)},
        guard([this](const platform::HttpResponse& response) { facebookLogined(response); }));
}

void SceneInit::facebookLogined(const platform::HttpResponse& response) {
    if (!response.ok()) return alert("sys_network_reconnect");
    // A body that does not parse becomes an empty value, so both texts come out empty and the
    // check below stops it.
    const Value data = Value::parse(response.body).value_or(Value())["data"];
    const std::string passport = data["uname"].asText();
    // Without both there is no account to save or to sign in with.
    if (passport.empty() || data["uid"].asText().empty()) return alert("exception_0");

    takeUserId(data["uid"].asText());
    // The bridge gets the whole body as it came, not the parsed parts, and gets it before the
    // servers are asked for.
    zelvor.facebookLogin(response.body);
    // Without a server list no account is saved, though the user id taken above stays in the
    // model.
    if (!fetchServers()) return;
    const AccountRow account{
        .passport = passport, .passwd = client.settings.socialPassword, .loginType = USER_TYPE::FACEBOOK};
    addAccount(account);
    libScene.open<SceneSelectServer>(account);
}

}  // namespace kingdoms
