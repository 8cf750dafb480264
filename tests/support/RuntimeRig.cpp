/*
 * Runs the client's runtime with probes in place of the game's screens and a scripted peer in
 * place of the server. The navigator writes dialogs to a list and builds a named ProbeScreen where
 * a real screen would open, so a test reads names, replies and dialogs instead of pictures.
 * Replies go out through the peer's socket and reach the client when tick lets time pass.
 */
#include "support/RuntimeRig.h"

#include "runtime/DBHelper.h"
#include "runtime/I18n.h"
#include "runtime/LibLogin.h"
#include "runtime/LibSocket.h"
#include "runtime/TeamReports.h"

namespace kingdoms {

void ProbeScreen::init(std::string screenName, const std::vector<int>& requests) {
    name = std::move(screenName);
    ui->addRect({0, 0, 10, 10}, {})->setName(name);
    for (const int op : requests) {
        model.get(op, this, [this](const ReplyEvent& event) {
            // Listening ends with the first reply, so a later one for the same request is not
            // added to `replies`.
            stopListening(event);
            replies.push_back(event.value);
        });
    }
}

void ProbeScreen::removeSelf() {
    if (onRemove) onRemove();
}

void ProbeNavigator::newConfirm(const Owner& /*owner*/, const std::string& message, Action onOk,
                                Action onCancel) {
    dialogs.push_back("confirm " + message);
    // Kept so that a test can press either button itself; the next confirm replaces both.
    ok = std::move(onOk);
    cancel = std::move(onCancel);
}

SceneBase* ProbeNavigator::sceneFirst() {
    return game_.libScene.build<ProbeScreen>("start");
}

SceneBase* ProbeNavigator::sceneMain(bool showNews) {
    const bool loaded = game_.model.getUser().isPresent();
    // A city opened before the user object is loaded waits for it, and logIn supplies that reply.
    return game_.libScene.build<ProbeScreen>(showNews ? "city with news" : "city",
                                             loaded ? std::vector<int>() : std::vector{protocol::C_USER_OBJ});
}

SceneBase* ProbeNavigator::sceneBattlePVP(const std::string& hash, Action /*fun*/, bool /*showWindow*/) {
    SceneBase* playback =
        game_.libScene.build<ProbeScreen>("battle " + hash, std::vector{protocol::C_BATTLE_GET_REPORT});
    game_.state<TeamReports>().awaitReport();
    return playback;
}

RuntimeRig::RuntimeRig(const TestPlatformOptions& options) : device(options) {
    client.dbHelper.openDB(stage.device().documents / "data.db");
    client.dbHelper.createUserTable();
    client.dbHelper.createViewTable();
    client.dbHelper.createSysTable();
}

bool RuntimeRig::connect(int port) {
    return client.libSocket.init({.serverHost = "127.0.0.1", .serverPort = port});
}

void RuntimeRig::tick() {
    driver.skip(LibSocket::RECEIVE_INTERVAL);
}

void RuntimeRig::receive(int op, const Value& fields) {
    const Value reply{{"op", op}, {"ret", 0}};
    // The given fields are set last, so a "ret" among them replaces the 0.
    for (const Value::Field& field : fields.fields()) reply.set(field.key, field.value);
    peer.reply(reply);
    tick();
}

void RuntimeRig::startLogin(int port) {
    client.dbHelper.add(DBHelper::TABLE_USER,
                        {{"passport", kPassport}, {"passwd", kPassword}, {"loginType", USER_TYPE::NORMAL}});
    // An id that the test has set beforehand is kept.
    if (!model.loginUserId) model.loginUserId = "1001";
    libScene.open<ProbeScreen>("servers");
    connect(port);
    client.libLogin.scene = current();
    client.libLogin.login({.passport = kPassport, .passwd = kPassword, .loginType = USER_TYPE::NORMAL});
}

void RuntimeRig::logIn(const Value& userObject) {
    startLogin(peer.port());
    // These replies follow the login one at a time, each with a tick of its own, so the client has
    // had its turn to read one before the next is sent.
    receive(protocol::S_LOGIN);
    receive(protocol::S_USER_OBJ, userObject);
    receive(protocol::S_MAINCITY_BUILDINGS);
    // Throws away what the login sent, so a later takeOps lists only requests made after it.
    peer.takeBytes();
}

std::string RuntimeRig::_(std::string_view key, const Value& params) const {
    return client.i18n._(key, params);
}

}  // namespace kingdoms
