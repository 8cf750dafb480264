#pragma once

#include "scenes/city/entry/Zelvor.h"
#include "ui/Screen.h"

namespace kingdoms {

/// What the screens before the game login share: their furniture, and their dealings with the account
/// service and the saved accounts. Whatever returns false here has already told the player why.
class EntryScreen : public Screen {
public:
    explicit EntryScreen(Client& of) : Screen(of), zelvor(of.state<Zelvor>()) {}

protected:
    /// A bridge's "user id*status".
    struct SignIn {
        std::string userId;
        std::optional<int> status;

        static SignIn from(const std::string& result);
    };

    enum class PasswordCheck { Accepted, BadLength, RepeatDiffers };

    void addBackdrop(std::string_view path);
    /// A field that goes with the screen, its caption to the left. The key also names the field.
    TextInput* addField(const std::string& captionKey, TextInputOptions options);
    /// The looping pictures 100 to 130 of a folder, as a button.
    void addAnimatedButton(std::string_view folder, Point center, const std::string& name, Action onRelease);
    void addBackButton(Group* parent, Action onRelease);
    void alert(std::string_view key);
    bool isAndroid() const { return stage.device().platformName == "Android"; }

    /// Whether the bridge answered at all.
    bool reached(const Zelvor::Result& result);
    /// Status 0 brings the user id; a status the bridge names a refusal stops with its text; any
    /// other goes on with the user id held before.
    bool signIn(const std::string& passport, const std::string& password);
    /// Makes this the account to log in with; the server screen's way back and the logout clear the rest.
    void takeUserId(const std::string& userId);
    bool fetchServers();
    /// Alerts unless the outcome is Accepted.
    PasswordCheck checkNewPassword(const std::string& password, const std::string& repeat);

    std::optional<AccountRow> savedAccount(const Value& conditions) const;
    AccountRow addAccount(const AccountRow& account);
    /// Saves an e-mail account, or its new password, as the only default.
    AccountRow saveDefaultAccount(const std::string& passport, const std::string& password);

    Zelvor& zelvor;
};

}  // namespace kingdoms
