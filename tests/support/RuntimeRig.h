#pragma once

#include <string>
#include <vector>

#include "app/AppNavigator.h"
#include "runtime/SceneBase.h"
#include "support/Driver.h"
#include "support/ScriptedPeer.h"

namespace kingdoms {

/// A screen that draws one rectangle, waits for the requests it is given and notes what happens to it.
class ProbeScreen : public SceneBase {
public:
    using SceneBase::SceneBase;

    void init(std::string screenName, const std::vector<int>& requests = {});
    void updateGold() override { ++goldUpdates; }

    std::string name;
    std::vector<Value> replies;
    int goldUpdates = 0;
    Action onRemove;

private:
    void removeSelf() override;
};

/// Notes dialogs instead of showing them, and builds probes for the screens that the runtime opens.
class ProbeNavigator : public AppNavigator {
public:
    explicit ProbeNavigator(Client& client) : AppNavigator(client), game_(client) {}

    void newAlert(const std::string& message) override { dialogs.push_back("alert " + message); }
    void newConfirm(const Owner& owner, const std::string& message, Action onOk, Action onCancel) override;
    void popUpTip(const std::string& text) override { dialogs.push_back("tip " + text); }
    void openWindowError(const std::string& message) override { dialogs.push_back("error " + message); }
    void openWindowPrepaidSuccess() override { dialogs.emplace_back("credited"); }
    SceneBase* sceneFirst() override;
    SceneBase* sceneMain(bool showNews) override;
    SceneBase* sceneBattlePVP(const std::string& hash, Action fun, bool showWindow) override;

    std::vector<std::string> dialogs;
    /// The buttons of the last confirm.
    Action ok;
    Action cancel;

private:
    Client& game_;
};

/// The runtime without the game's screens, against a scripted peer.
struct RuntimeRig {
    static constexpr const char* kPassport = "lord@example.com";
    static constexpr const char* kPassword = "hunter2secret";

    explicit RuntimeRig(const TestPlatformOptions& options = {});

    bool connect(int port);
    bool connect() { return connect(peer.port()); }
    /// Lets the client read what has been sent to it.
    void tick();
    /// Sends one reply, with `ret` 0 unless given, and lets the client read it.
    void receive(int op, const Value& fields = {});
    /// Connects and sends the login of a saved account, from a server screen.
    void startLogin(int port);
    /// The whole login, up to a main city with this user object. The peer is left with no requests.
    void logIn(const Value& userObject = {{"user", {{"id", 7}}}});

    ProbeScreen* current() const { return static_cast<ProbeScreen*>(libScene.newInterface()); }
    /// The dialogs opened since the last call, as "alert …", "confirm …", "tip …" or "error …".
    std::vector<std::string> takeDialogs() { return std::exchange(navigator.dialogs, {}); }
    std::string _(std::string_view key, const Value& params = {}) const;

    ScriptedPeer peer;
    TestPlatform device;
    Stage stage{device.get(), 1};
    Driver driver{device, stage};
    ProbeNavigator navigator{client};
    Client client{stage, navigator, {}};
    Model& model = client.model;
    LibScene& libScene = client.libScene;
};

}  // namespace kingdoms
