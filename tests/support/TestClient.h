#pragma once

#include "app/Application.h"
#include "runtime/SceneBase.h"
#include "support/Driver.h"
#include "support/TestServer.h"

namespace kingdoms {

/// What a TestClient must have made before its Driver.
struct TestDeviceWithGame {
    TestDeviceWithGame(const TestPlatformOptions& options, const std::string& accountUrl)
        : device(options), application(device.get(), {.SERVER = accountUrl}, 1) {}

    TestPlatform device;
    Application application;
};

/// A whole client on a test device, against a TestServer. The driver's queries may be text keys.
class TestClient : public TestDeviceWithGame, public Driver {
public:
    /// No screen is shown yet. The server's clock takes the place of that in `options`.
    explicit TestClient(TestServer& server, TestPlatformOptions options = {});
    ~TestClient();

    Client& client = application.client();
    Model& model = client.model;
    LibScene& libScene = client.libScene;
    Navigator& navigator = client.navigator;
    data::Tables& tables = client.tables;

    /// Starts up as the program does, on the start screen.
    void launch() { application.start(); }
    /// Logs a new character in, past the entry screens and the news, and waits for the main city. From
    /// level 2 on the tutorial is done. What is changed in the result reaches the client as a push.
    standin::Player& startInCity(int level) { return startInCity({.character = {.level = level}}); }
    standin::Player& startInCity(const standin::NewPlayer& wanted);
    /// The same in two steps, for a test that prepares the player first.
    standin::Player& createPlayer(const standin::NewPlayer& wanted);
    void logIn();
    /// Sends the login and does not wait for its outcome.
    void beginLogIn();
    /// Closes the connection and runs no more frames, as if the program had been killed.
    void kill();

    /// Waits until no request is out and no screen change is pending, and fades are over.
    void settle();
    /// Keeps the server from reading anything while `play` runs, as on a slow link; then settles.
    void whileLagging(const std::function<void()>& play);

    /// Changes to a screen without going through the one that opens it.
    template <class Scene, class... Args>
    void open(Args&&... args) {
        libScene.open<Scene>(std::forward<Args>(args)...);
        settle();
    }
    /// The same for a screen that is already built, as the navigator's are.
    void open(SceneBase* next);
    /// The screen in front, if it is a `Scene`.
    template <class Scene>
    Scene* screen() const {
        return dynamic_cast<Scene*>(libScene.frontInterface());
    }
    /// The class name of the screen in front, such as "SceneMain"; empty when there is none.
    std::string screenName() const;

    std::string _(std::string_view key, const Value& params = {}) const;
    /// Taps the foremost dialog's picture button.
    void tapOk() { tap("image/button/okButton.png"); }
    void tapCancel() { tap("image/button/cancelButton.png"); }
    /// Fails the test unless a dialog shows this text or text key; then dismisses it with OK.
    void acceptDialog(std::string_view query, const char* file = __builtin_FILE(),
                      int line = __builtin_LINE());

private:
    TestServer& server_;
    AccountRow account_;
    int userId_ = 0;
};

}  // namespace kingdoms
