#pragma once

#include <optional>

#include "runtime/AccountRow.h"
#include "runtime/events.h"

namespace kingdoms {

class Client;
class SceneBase;

/// Logs a saved account in to the game server, and out again.
class LibLogin : public Owner {
public:
    explicit LibLogin(Client& client) : client_(client) {}

    /// Notes the server in the account's row and sends the login over the open connection.
    void login(const AccountRow& account);
    /// Closes the connection and forgets the player. The caller opens the login screen.
    void logout();
    /// Until the logout, coming back from ten seconds or more in the background reconnects.
    void listenForApplicationEvent();

    /// The account of the latest login.
    std::optional<AccountRow> loginUser;
    /// Set it before `login` to start afresh and go on to the main city; a re-login has none.
    Weak<SceneBase> scene;

private:
    void rememberServer(const AccountRow& account) const;
    void Listener6(const ReplyEvent& event);
    void enterCity();
    void applicationEvent(const Event& event);

    Client& client_;
};

}  // namespace kingdoms
