/*
 * Takes a player from the server screen into the city and back out. `login` stores the account and
 * sends the credentials, and `Listener6` handles the reply, either showing the refusal or opening
 * the main scene and starting the listeners for server messages. `scene` tells a login from a
 * server screen apart from one made without it, and is cleared on entering the city. Suspend and
 * resume events are followed separately, to reconnect after a long time in the background.
 */
#include "runtime/LibLogin.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/strings.h"
#include "runtime/DBHelper.h"
#include "runtime/LibSocket.h"
#include "runtime/LibStore.h"
#include "runtime/SceneBase.h"
#include "runtime/TeamReports.h"

namespace kingdoms {
namespace {

/// Leaves the main city time to load before the receipts of earlier runs go out.
constexpr Millis kReceiptCheckDelay = 5000;
/// After this long in the background the connection is taken for dead.
constexpr Seconds kLongSuspension = 10;

}  // namespace

void LibLogin::login(const AccountRow& account) {
    Model& model = client_.model;
    // The server screen can be reached without a logout (the reconnect question's Cancel), and the replies
    // kept from then would show this player the last one's city and world.
    if (scene) model.forgetPlayer();

    rememberServer(account);
    loginUser = account;
    // The account passed in may name another server; the copy kept here and in the model takes the
    // one the socket is set to.
    loginUser->serverHost = client_.libSocket.host();
    loginUser->serverPort = client_.libSocket.port();
    model.loginUser = loginUser;

    // The listener is in place before the request goes out, so the reply cannot be missed.
    client_.stage.bus().listen(events::reply(protocol::S_LOGIN), *this,
                               [this](const ReplyEvent& event) { Listener6(event); });
    log::info(fmt::format("loginUserId {}", escapeControls(model.loginUserId.value_or("nil"))));
    const Value credentials{{"ZV_PASSPORT", account.passport}, {"ZV_PASSWORD", account.passwd}};
    client_.libSocket.send(protocol::C_LOGIN, {Value(), model.loginUserId, "0", "", credentials.dump()});
}

void LibLogin::rememberServer(const AccountRow& account) const {
    DBHelper& dbHelper = client_.dbHelper;
    dbHelper.atomically([&] {
        // The old default is cleared on every row before this account is marked; the other way
        // round, the new mark would be wiped too. A guest never becomes the default and leaves the
        // present one alone.
        if (!account.isGuest()) dbHelper.update(DBHelper::TABLE_USER, {}, {{"isDefault", 0}});
        dbHelper.update(DBHelper::TABLE_USER, {{"passport", account.passport}},
                        {{"serverHost", client_.libSocket.host()},
                         {"serverPort", client_.libSocket.port()},
                         {"isDefault", account.isGuest() ? 0 : 1}});
    });
}

void LibLogin::Listener6(const ReplyEvent& event) {
    Stage& stage = client_.stage;
    // The listener serves one reply; each `login` registers it anew.
    stage.bus().unlisten(event.name, *this);
    const bool refused = client_.exception.throw_(event);
    // A refusal ends the busy state, so that the player can try again; after a success it is left
    // on here.
    stage.setBusy(!refused);
    if (refused) return;

    log::info(fmt::format("liblogin ---------------o : {}", escapeControls(client_.libSocket.host())));
    enterCity();
    client_.model.listenToServer();
    client_.state<TeamReports>().listenToServer();
    stage.bus().dispatch(events::kGameLogin);
    // A model that holds no user yet has to ask for the data.
    if (client_.model.getUser().isAbsent()) {
        log::info(" ******************** LibLogin ==> set native true");
        client_.model.requestBuildings();
    }
}

void LibLogin::enterCity() {
    LibScene& libScene = client_.libScene;
    // Taking the scene out of the field makes this branch run once per server screen. A later
    // login without one finds it null, and so keeps the model's data and does not schedule the
    // receipt check.
    if (SceneBase* opener = std::exchange(scene, nullptr)) {
        libScene.changeInterface(opener, client_.navigator.sceneMain(true));
        client_.stage.scheduler().after(
            *this, kReceiptCheckDelay, [this] { client_.stage.bus().dispatch(events::kCheckCachedReceipt); });
    } else if (SceneBase* current = libScene.newInterface(); current && current->isBlank()) {
        libScene.changeInterface(current, client_.navigator.sceneMain());
    }
}

// The application listeners go first and stay off until `listenForApplicationEvent` is called
// again, so a resume after logout cannot reconnect.
void LibLogin::logout() {
    client_.stage.bus().unlisten(events::kSuspend, *this);
    client_.stage.bus().unlisten(events::kResume, *this);
    client_.libSocket.closeSocket();
    client_.model.forgetPlayer();
    client_.model.forgetLogin();
    client_.libStore.forgetRequest();
    loginUser.reset();
}

void LibLogin::listenForApplicationEvent() {
    for (const std::string_view name : {events::kSuspend, events::kResume}) {
        client_.stage.bus().listen(name, *this, [this](const Event& event) { applicationEvent(event); });
    }
}

void LibLogin::applicationEvent(const Event& event) {
    log::info(event.name);
    const Seconds now = client_.stage.clock().now();
    if (event.name == events::kSuspend) {
        client_.model.suspendedTime = now;
        return;
    }
    // Reading the time also clears it, so a second resume without a suspend between them does
    // nothing.
    const std::optional<Seconds> since = std::exchange(client_.model.suspendedTime, std::nullopt);
    // Suspended at 100 and resumed at 109, the connection is kept; at 110 it is renewed.
    if (!since || now - *since < kLongSuspension) return;
    log::info(fmt::format("reconnecting after {} s in the background", now - *since));
    client_.libSocket.reconnect();
}

}  // namespace kingdoms
