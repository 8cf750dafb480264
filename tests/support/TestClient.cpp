/*
 * Joins a whole client to a TestServer so that both advance on one clock and in one thread of
 * control. The constructor adds the client's stage to the server's list and has the server pumped
 * before a frame; the destructor and kill take the stage off again. Logging in needs createPlayer
 * first, because it fills in the account and user id that beginLogIn sends.
 */
#include "support/TestClient.h"

#include <gtest/gtest.h>

#include "base/typeName.h"
#include "runtime/DBHelper.h"
#include "runtime/I18n.h"
#include "runtime/LibLogin.h"
#include "runtime/LibSocket.h"

namespace kingdoms {
namespace {

// The server's clock replaces the one in the options before the device is built, as the platform
// takes its clock on construction.
TestPlatformOptions onClockOf(const TestServer& server, TestPlatformOptions options) {
    options.clock = server.sharedClock();
    return options;
}

}  // namespace

TestClient::TestClient(TestServer& server, TestPlatformOptions options)
    : TestDeviceWithGame(onClockOf(server, std::move(options)), server.server().httpUrl()),
      Driver(device, application.stage()),
      server_(server) {
    server_.stages_.push_back(&stage());
    beforeFrame = [this] { server_.pump(stage()); };
    // Gives the driver the translated text for a key, or nothing when the query is no known key.
    textOfKey = [this](std::string_view key) {
        return client.i18n.has(key) ? std::optional(_(key)) : std::nullopt;
    };
}

TestClient::~TestClient() {
    // The server holds a bare pointer to the stage, which must not outlive it. After kill there is
    // nothing left to erase, which does no harm.
    std::erase(server_.stages_, &stage());
}

standin::Player& TestClient::startInCity(const standin::NewPlayer& wanted) {
    standin::Player& player = createPlayer(wanted);
    logIn();
    return player;
}

standin::Player& TestClient::createPlayer(const standin::NewPlayer& wanted) {
    standin::Player& player = server_.server().createPlayer(wanted);
    account_ = {.passport = wanted.passport, .passwd = wanted.password, .loginType = USER_TYPE::NORMAL};
    client.dbHelper.add(
        DBHelper::TABLE_USER,
        {{"passport", account_.passport}, {"passwd", account_.passwd}, {"loginType", account_.loginType}});
    userId_ = player.id();
    model.loginUserId = std::to_string(userId_);
    return player;
}

void TestClient::logIn() {
    beginLogIn();
    settle();
}

void TestClient::beginLogIn() {
    // A login that no screen asked for goes from a blank screen to the city, and shows no news.
    model.loginUserId = std::to_string(userId_);
    client.initMusic();
    libScene.replaceInterface(libScene.make<SceneBase>());
    // The connection has to be up before the login is sent; a failure here leaves this function
    // and no login goes out.
    ASSERT_TRUE(client.libSocket.init({.serverHost = "127.0.0.1", .serverPort = server_.server().port()}));
    client.libLogin.login(account_);
}

void TestClient::kill() {
    client.libSocket.closeSocket();
    // The client object lives on after this, so its files and state can still be looked at.
    std::erase(server_.stages_, &stage());
}

void TestClient::open(SceneBase* next) {
    libScene.changeInterface(libScene.newInterface(), next);
    settle();
}

void TestClient::settle() {
    waitUntil([this] { return !stage().isBusy() && !libScene.isChanging(); });
    wait(kPause);
}

void TestClient::whileLagging(const std::function<void()>& play) {
    auto pump = std::exchange(beforeFrame, [] {});
    play();
    // The pump is put back before settling, since settle waits for replies that the server can
    // send only once it reads again.
    beforeFrame = std::move(pump);
    settle();
}

std::string TestClient::screenName() const {
    const SceneBase* front = libScene.frontInterface();
    return front ? typeName(typeid(*front)) : "";
}

std::string TestClient::_(std::string_view key, const Value& params) const {
    return client.i18n._(key, params);
}

void TestClient::acceptDialog(std::string_view query, const char* file, int line) {
    // The trace adds the caller's file and line to a failure, which would otherwise point only
    // here.
    const testing::ScopedTrace trace(file, line, "expecting a dialog");
    ASSERT_TRUE(shows(query)) << "not on screen: " << query << '\n' << describe();
    tapOk();
}

}  // namespace kingdoms
