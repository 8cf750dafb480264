/*
 * Plays logins, lost connections and logouts against a scripted server, and checks the requests
 * sent, the dialogs shown and the screen in front. Request 5 is the login and reply 6 its answer,
 * after which the client asks for 201 and 301; reply 202 then brings the user and opens the city.
 * Nothing arrives unless the test sends it, so each test can stop the login at a chosen step.
 * Taking requests or dialogs also empties their list, so each check covers what came since the
 * last one.
 */
#include <gmock/gmock.h>

#include "runtime/DBHelper.h"
#include "runtime/LibLogin.h"
#include "runtime/LibSocket.h"
#include "support/LogWatcher.h"
#include "support/RuntimeRig.h"

namespace kingdoms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LibLoginTest : public testing::Test, public RuntimeRig {
protected:
    /// The connection attempts that `action` makes when the first `refusals` of them fail.
    int attemptsOf(const Action& action, int refusals) {
        device.network().refusals = refusals;
        const int before = device.network().connectAttempts;
        action();
        // Later connections in the same test must go through again.
        device.network().refusals = 0;
        return device.network().connectAttempts - before;
    }

    // The clock jumps between the two notices with no frame in between, so the client can learn of
    // the gap only when it resumes.
    void suspendFor(Millis time) {
        driver.send(platform::Notice::Suspend);
        device.clock().advance(time);
        driver.send(platform::Notice::Resume);
    }

    // More refusals than a run of attempts uses up, so each attempt fails.
    static constexpr int kAll = 99;
    // The client notices the closed connection only when a tick reads from it.
    const Action loseConnection = [this] {
        peer.hangUp();
        tick();
    };
};

TEST_F(LibLoginTest, SendsFiveFieldsAndEntersTheCity) {
    int receiptChecks = 0;
    stage.bus().listen(events::kCheckCachedReceipt, client, [&](const Event&) { ++receiptChecks; });
    startLogin(peer.port());
    const auto login = peer.takeRequests().at(0);
    EXPECT_EQ(login.op, 5);
    EXPECT_THAT(login.fields, ElementsAre("nil", "1001", "0", "", testing::_));
    // The last field is compared as parsed JSON, so the order of its keys does not matter.
    EXPECT_EQ(Value::parse(login.fields.back()),
              (Value{{"ZV_PASSPORT", kPassport}, {"ZV_PASSWORD", kPassword}}));

    // A non-zero ret refuses the login. The busy state must end with it, and the same connection
    // serves for the second try below.
    receive(6, {{"ret", 1}});
    EXPECT_THAT(takeDialogs(), ElementsAre("error " + _("exception_0")));
    EXPECT_FALSE(stage.isBusy());

    client.libLogin.login(*model.loginUser);
    receive(6);
    EXPECT_THAT(peer.takeOps(), ElementsAre(5, 201, 301));
    EXPECT_EQ(current()->name, "servers");
    receive(202, {{"user", {{"id", 7}}}});
    EXPECT_EQ(current()->name, "city with news");

    // The receipt check waits for a while after the city opens: it has not come after 4.7 seconds,
    // and comes just once in the next 20.
    driver.skip(4700);
    EXPECT_EQ(receiptChecks, 0);
    driver.skip(20'000);
    EXPECT_EQ(receiptChecks, 1);
}

TEST_F(LibLoginTest, OnlyAnEmailLoginMovesTheDefaultAccount) {
    DBHelper& db = client.dbHelper;
    db.add(DBHelper::TABLE_USER, {{"passport", "other"}, {"isDefault", 1}});
    // Two accounts start out marked. The guest login must clear its own mark and leave the other's
    // alone.
    db.add(DBHelper::TABLE_USER, {{"passport", "guest"}, {"isDefault", 1}});
    const auto defaults = [&] { return db.fetchAll(DBHelper::TABLE_USER, {{"isDefault", 1}}, "passport"); };

    connect();
    client.libLogin.login({.passport = "guest", .loginType = USER_TYPE::MAC});
    EXPECT_THAT(defaults(), ElementsAre(Value{{"passport", "other"}}));
    // The guest's row is still updated with the port, although it is not the default.
    EXPECT_EQ(db.fetchTable(DBHelper::TABLE_USER, {{"serverPort", peer.port()}})["passport"], Value("guest"));

    logIn();
    EXPECT_THAT(defaults(), ElementsAre(Value{{"passport", kPassport}}));
}

TEST_F(LibLoginTest, ThePasswordReachesNeitherTheLogNorAFile) {
    LogWatcher log;
    logIn();
    // The loss adds a reconnection and a second login to what the log and the files could have
    // caught.
    loseConnection();
    // Shows that the password really was sent, without which the checks below would pass for
    // nothing.
    EXPECT_THAT(peer.takeRequests().at(0).fields.back(), testing::HasSubstr(kPassword));
    EXPECT_FALSE(log.contains(kPassword));
    for (const auto& file : std::filesystem::recursive_directory_iterator(stage.device().documents)) {
        // The iterator also yields folders, which cannot be read as files and count as empty.
        EXPECT_THAT(files::read(file).value_or(""), testing::Not(testing::HasSubstr(kPassword))) << file;
    }
}

TEST_F(LibLoginTest, TriesFiveTimesThenSixAndLogsInAgain) {
    logIn();
    const std::string question = "confirm " + _("sys_network_reconnect");
    EXPECT_EQ(attemptsOf(loseConnection, kAll), 5);
    // A request made without a connection normally starts a reconnection, but not while the player
    // is still being asked.
    EXPECT_EQ(attemptsOf([this] { model.get(1715); }, kAll), 0) << "while the question is open";
    EXPECT_THAT(takeDialogs(), ElementsAre(question));
    EXPECT_EQ(attemptsOf(Action(navigator.ok), kAll), 6);
    EXPECT_THAT(takeDialogs(), ElementsAre(question));

    EXPECT_EQ(attemptsOf(Action(navigator.ok), 0), 1);
    // A reconnection sends the login alone. Its reply 6 keeps the city screen and does not ask for
    // 201 and 301 again.
    EXPECT_THAT(peer.takeOps(), ElementsAre(5));
    const ProbeScreen* city = current();
    receive(6);
    EXPECT_EQ(current(), city);
    EXPECT_THAT(peer.takeOps(), IsEmpty());
}

TEST_F(LibLoginTest, ASuccessDoesNotResetTheCounterAndCancelLeaves) {
    logIn();
    // Two refusals and one success make three attempts. The two failures stay counted, so the next
    // loss has only 5 - 2 = 3 attempts before the question.
    EXPECT_EQ(attemptsOf(loseConnection, 2), 3);
    EXPECT_THAT(takeDialogs(), IsEmpty());
    EXPECT_EQ(attemptsOf(loseConnection, kAll), 3);
    navigator.cancel();
    EXPECT_EQ(current()->name, "start");
    EXPECT_FALSE(client.libSocket.isConnected());
}

TEST_F(LibLoginTest, AReloginLeavesABlankScreenForTheCity) {
    logIn();
    // This screen has no name and stands for a blank one. Unlike the city in the tests above, it
    // must give way when reply 6 comes.
    libScene.replaceInterface(libScene.make<ProbeScreen>());
    loseConnection();
    receive(6);
    EXPECT_EQ(current()->name, "city");
}

TEST_F(LibLoginTest, ALossOnTheWayToTheCityLeavesTheServerScreenUsable) {
    startLogin(peer.port());
    receive(6);
    // The connection goes after 201 and 301 were asked for and before either was answered. Only
    // 302 comes after the second login, and nothing may go on waiting for the 202 that never came.
    loseConnection();
    receive(6);
    receive(302);
    EXPECT_EQ(current()->name, "servers");
    EXPECT_FALSE(stage.isBusy() || libScene.isChanging());
}

TEST_F(LibLoginTest, ALongSuspensionReconnectsUntilTheLogout) {
    logIn();
    client.libLogin.listenForApplicationEvent();
    // A gap of 8.5 seconds is let pass and one of 10 seconds reconnects, so the limit lies between
    // them.
    EXPECT_EQ(attemptsOf([this] { suspendFor(8500); }, 0), 0);
    EXPECT_EQ(attemptsOf([this] { suspendFor(10'000); }, 0), 1);
    EXPECT_THAT(peer.takeOps(), ElementsAre(5));
    client.libLogin.logout();
    // The same gap has no effect after a logout, which must end the listening started above.
    EXPECT_EQ(attemptsOf([this] { suspendFor(10'000); }, 0), 0);
}

TEST_F(LibLoginTest, TheNextPlayerFindsNothingOfTheLastOne) {
    // The second way starts a new login without logging out first, and must clear the old player's
    // data just the same.
    const Action ways[] = {[this] { client.libLogin.logout(); }, [this] { startLogin(peer.port()); }};
    for (const Action& leave : ways) {
        logIn();
        model.set({"Listener902", {{"ret", 0}}});
        receive(11, {{"type", 2}, {"msg", "hello"}});
        model.newbie = "level3";
        leave();
        EXPECT_TRUE(model[202].isAbsent() && model[902].isAbsent() && model.chats.empty());
        // This value is kept on purpose while the replies and chats are dropped.
        EXPECT_EQ(model.newbie, "level3");
    }
}

}  // namespace
}  // namespace kingdoms
