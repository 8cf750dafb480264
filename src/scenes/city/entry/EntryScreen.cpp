/*
 * Supplies the login screens with shared widgets and with the steps between a typed or saved
 * account and a signed-in one. Calls to the bridge pass through reached(), which alerts when there
 * is no answer, and only then is the reply read. Results go to two places: the user id and the
 * server list into the shared model, the accounts into the user table.
 */
#include "scenes/city/entry/EntryScreen.h"

#include <fmt/core.h>

#include "runtime/DBHelper.h"

namespace kingdoms {
namespace {

constexpr int kFirstFrame = 100;
constexpr int kLastFrame = 130;
constexpr int kFrameSkip = 2;
constexpr double kCaptionGap = 8;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 20;

/// The text of a status that refuses the login; the others let it go on.
std::optional<std::string> loginRefusalKey(std::optional<int> status) {
    // An absent status becomes -1 and takes the default branch, so *status is read only where a
    // value is present. Status 4 gives "login_check_msg_4", while 13 has a key outside that
    // pattern.
    switch (status.value_or(-1)) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 10:
        case 11: return fmt::format("login_check_msg_{}", *status);
        case 13: return "login_check_msg_n1";
        default: return std::nullopt;
    }
}

}  // namespace

// "17*0" gives user id "17" and status 0. A reply without a star is taken whole as the user id and
// has no status.
EntryScreen::SignIn EntryScreen::SignIn::from(const std::string& result) {
    const std::vector<std::string> pieces = Utils::explode("*", result);
    return {pieces[0], pieces.size() > 1 ? Value(pieces[1]).toInt() : std::nullopt};
}

void EntryScreen::addBackdrop(std::string_view path) {
    addSideBars();
    ui->addImage(path, {.point = Anchor::TopLeft, .width = kContentWidth, .height = kContentHeight});
}

TextInput* EntryScreen::addField(const std::string& captionKey, TextInputOptions options) {
    // The caption's right edge is anchored level with the field's middle: a field at x 156, y 46
    // and height 40 gets its caption ending at x 148, centred on y 66.
    ui->addText(_(captionKey), {}, {.color = LibUI::brightYellowColor, .shadow = kBlack})
        ->place(Anchor::CenterRight, options.x - kCaptionGap, options.y + options.height / 2);
    options.parent = ui;
    options.root = this;
    options.name = captionKey;
    return libUI.newTextInput(options);
}

void EntryScreen::addAnimatedButton(std::string_view folder, Point center, const std::string& name,
                                    Action onRelease) {
    ClipOptions options{.parent = ui, .x = center.x, .y = center.y, .frameSkip = kFrameSkip, .name = name};
    // Both ends are included, which makes 31 pictures.
    for (int frame = kFirstFrame; frame <= kLastFrame; ++frame) {
        options.images.push_back(fmt::format("image/login/{}/{}.png", folder, frame));
    }
    Clip* clip = libComponent.newAnim(options);
    clip->setTouch(ClipTouch{.onRelease = std::move(onRelease)});
    clip->play();
}

void EntryScreen::addBackButton(Group* parent, Action onRelease) {
    libComponent.battlefieldButton(
        1, {.parent = parent, .name = "backButton", .onRelease = std::move(onRelease)});
}

void EntryScreen::alert(std::string_view key) {
    libUI.newAlert(_(key));
}

// Callers dereference the result only after this returns true, since a failed call holds no text.
bool EntryScreen::reached(const Zelvor::Result& result) {
    if (!result) alert("sys_network_center_msg");
    return result.has_value();
}

bool EntryScreen::signIn(const std::string& passport, const std::string& password) {
    const Zelvor::Result result = zelvor.login(passport, password);
    if (!reached(result)) return false;
    const SignIn outcome = SignIn::from(*result);
    if (outcome.status == 0) {
        takeUserId(outcome.userId);
        return true;
    }
    // Reached with any status but 0. A refusal alerts and returns false; otherwise this returns
    // true without touching model.loginUserId, so the id set earlier stays in force.
    const std::optional<std::string> refusal = loginRefusalKey(outcome.status);
    if (refusal) alert(*refusal);
    return !refusal;
}

void EntryScreen::takeUserId(const std::string& userId) {
    model.loginUserId = userId;
}

bool EntryScreen::fetchServers() {
    const Zelvor::Result result = zelvor.getServerList();
    if (!reached(result)) return false;
    // Starts a fresh list, so fetching again replaces the servers instead of appending to them. A
    // failed call has returned above and leaves the earlier list as it was.
    model.servers.emplace();
    for (const Value& entry : Value::parse(*result).value_or(Value())["servers"].items()) {
        model.servers->push_back(ServerRecord::from(entry));
    }
    return true;
}

EntryScreen::PasswordCheck EntryScreen::checkNewPassword(const std::string& password,
                                                         const std::string& repeat) {
    // The size counts bytes, and both limits are allowed: 6 and 20 pass, 5 and 21 do not. Length
    // is checked before the repeat, so a password wrong in both ways gets only the length alert.
    if (password.size() < kShortestPassword || password.size() > kLongestPassword) {
        alert("login_invalid_passwd");
        return PasswordCheck::BadLength;
    }
    if (repeat != password) {
        alert("login_invalid_confirm_passwd");
        return PasswordCheck::RepeatDiffers;
    }
    return PasswordCheck::Accepted;
}

std::optional<AccountRow> EntryScreen::savedAccount(const Value& conditions) const {
    return AccountRow::from(client.dbHelper.fetchTable(DBHelper::TABLE_USER, conditions));
}

AccountRow EntryScreen::addAccount(const AccountRow& account) {
    client.dbHelper.add(DBHelper::TABLE_USER, {{"passport", account.passport},
                                               {"passwd", account.passwd},
                                               {"loginType", account.loginType},
                                               {"isDefault", account.isDefault ? 1 : 0}});
    // Handed back as given; nothing is read again from the table.
    return account;
}

AccountRow EntryScreen::saveDefaultAccount(const std::string& passport, const std::string& password) {
    const Value itsRows{{"passport", passport}};
    std::optional<AccountRow> account = savedAccount(itsRows);
    // Registration and binding renew a saved row too: lookups read a passport's first row, the old password.
    client.dbHelper.atomically([&] {
        // Either way account holds a value afterwards, which the lines after the transaction rely
        // on. An unchanged password causes no write, but the default is set in all cases.
        if (!account) {
            account = addAccount({.passport = passport, .passwd = password, .loginType = USER_TYPE::NORMAL});
        } else if (account->passwd != password) {
            client.dbHelper.update(DBHelper::TABLE_USER, itsRows, {{"passwd", password}});
        }
        utils.setAccountDefault(itsRows);
    });
    // The copy was read or built before the table changed, so the new password and the default
    // flag are set on it by hand to match the row.
    account->passwd = password;
    account->isDefault = true;
    return *account;
}

}  // namespace kingdoms
