/*
 * Drives the bar at the top of the screen, the cooldown speed-up and the guide's skip dialog
 * through a whole client that talks to a scripted peer. A test taps widgets by name or calls
 * `LibComponent`, reads which requests reached the peer, and feeds back replies whose op is one
 * above the request's, as 306 answers 305. The three suites are aliases of one fixture, so they
 * start from the same login, player row and blank screen. Reading the requests drains them, so a
 * check covers what was sent since the one before.
 */
#include <gmock/gmock.h>

#include "app/AppNavigator.h"
#include "runtime/LibSocket.h"
#include "support/Driver.h"
#include "support/ScriptedPeer.h"
#include "ui/Screen.h"

namespace kingdoms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes where the shortcuts lead, and leads to an empty screen.
class NotingNavigator : public AppNavigator {
public:
    explicit NotingNavigator(Client& client) : AppNavigator(client), game_(client) {}

    // Makes no screen, so the one in front stays with its bar. The "?" shows up in a failed check
    // when some other scene than the current one is passed.
    void openWindowSys(SceneBase* oldScene) override {
        opened = oldScene == game_.libScene.newInterface() ? "system" : "?";
    }
    SceneBase* sceneMailList(int tab) override { return blank("mail " + std::to_string(tab)); }
    SceneBase* sceneActivity() override { return blank("activity"); }
    SceneBase* sceneTeamJoin() override { return blank("lobby"); }
    SceneBase* sceneTurntable() override { return blank("wheel"); }

    std::string opened;

private:
    // Only makes the screen and returns it; putting it in place of the old one is left to the code
    // that asked for it.
    SceneBase* blank(std::string name) {
        opened = std::move(name);
        return game_.libScene.make<Screen>();
    }

    Client& game_;
};

/// A logged-in player, against a peer that answers as the test says.
class ServedUiTest : public testing::Test {
protected:
    // The model listens before the first reply comes, so that op 202 fills it. The 302 row is set
    // by hand: with its price of 20 present, a tap on the mobility button can quote at once
    // instead of asking for the row with op 301.
    ServedUiTest() {
        client.libSocket.init({.serverHost = "127.0.0.1", .serverPort = peer.port()});
        model.listenToServer();
        model.set({"Listener302", {{"ret", 0}, {"buyMobilityGold", "20"}}});
        receive(202, {{"user", user},
                      {"userExtend", {{"turntableRemainingTimes", 0}, {"turntableFreeTimes", 0}}},
                      {"systemVariable", {{"season", "2"}}},
                      {"userTimes", Value::array({order(3725)})}});
        // Until here `user` was the literal that the reply carried. From now on it is the model's
        // own row, so `user.set` in a test changes what the bar reads.
        user = model.getUser();
        showBlankScreen();
    }

    // `left` counts from the stage's clock: 3725 shows as 1:02:05, and 0 gives a cooldown that has
    // already run out. Type 11 is asked about with the text `user_quick_finish11`, where the type
    // 2 of the speed-up tests uses `user_quick_finish`.
    Value order(Seconds left) {
        return {{"id", "77"}, {"type", "11"}, {"time", stage.clock().now() + left}, {"flag", 1}};
    }

    void showBlankScreen() { client.libScene.replaceInterface(screen = client.libScene.make<Screen>()); }

    // A new bar sends 1715 and 419. The frame lets them out and `takeBytes` throws them away, so
    // that the next `expectSent` sees only what the test itself caused.
    void showBar() {
        showBlankScreen();
        screen->topGroup = libComponent.topFunction(screen);
        driver.frame();
        peer.takeBytes();
    }

    // `fields` are laid over the defaults, so a `ret` of 1 among them turns the reply into a
    // refusal. The wait gives the client time to read the reply and act on it before the test goes
    // on.
    void receive(int op, const Value& fields = {}) {
        const Value reply{{"op", op}, {"ret", 0}};
        for (const auto& [key, value] : fields.fields()) reply.set(key, value);
        peer.reply(reply);
        driver.wait(150);
    }

    // Compares the whole list in order, so an empty `expected` proves that nothing was sent. The
    // body is the first field of a request and must parse, as the result is dereferenced
    // unchecked.
    void expectSent(const std::vector<Value>& expected) {
        std::vector<Value> sent;
        for (const auto& request : peer.takeRequests()) sent.push_back(*Value::parse(request.fields.at(0)));
        EXPECT_EQ(sent, expected);
    }

    // The text is checked with its figures filled in before the button is tapped, because the tap
    // may take the dialog away.
    void answer(std::string_view key, const Value& params, std::string_view button) {
        EXPECT_TRUE(driver.shows(screen->_(key, params))) << driver.describe();
        driver.tap(button);
    }

    ScriptedPeer peer;
    // The order of these members is the order of construction: the stage needs the platform, the
    // driver needs both, and the client needs the stage and the navigator.
    TestPlatform platform;
    Stage stage{platform.get(), 1};
    Driver driver{platform, stage};
    // Binds to `client` before that is constructed, since the two refer to each other;
    // `NotingNavigator` itself keeps the reference and uses it only when a shortcut is followed.
    NotingNavigator navigator{client};
    Client client{stage, navigator, {}};
    Model& model = client.model;
    LibComponent& libComponent = client.state<LibComponent>();
    Screen* screen = nullptr;
    // Level 21 is the lowest at which the activity mark shows. The 25 gold covers the first
    // mobility price of 20 but not the next of 40.
    Value user{{"level", 21},           {"goldCoin", 25},       {"currMobility", 3}, {"maxMobility", 50},
               {"currSilver", 1250000}, {"maxSilver", 2000000}, {"exploit", "86250"}};
    int done = 0;
};

using TopBarTest = ServedUiTest;

// The mail mark comes from the answer to 1715, the lobby mark from the answer to 419, and the
// wheel mark from the free turns in the model.
TEST_F(TopBarTest, ShowsTheUserAndAsksForItsMarks) {
    model.getUserExtend().set("turntableFreeTimes", "1");
    user.set("currMobility", 37);
    libComponent.topFunction(screen);
    expectSent({Value{{"op", 1715}}, Value{{"op", 419}}});
    receive(1716, {{"newMail", "1"}});
    receive(420);
    // A refusal that comes after a good answer does not take the lobby mark away: it is still
    // expected below.
    receive(420, {{"ret", 1}});
    for (const char* shown :
         {"37/50", "25", "1250000", "86250", "1:02:05", "mailMark", "lobbyMark", "wheelMark"}) {
        EXPECT_TRUE(driver.shows(shown)) << shown;
    }
    // 1,250,000 of 2,000,000 fills five eighths of the 76-wide track, less its 5.
    EXPECT_NEAR(driver.find("image/dialog/res_progress_green.png")->contentBounds().width, 76 * 0.625 - 5,
                0.01);
    driver.picture("TopBar");
    driver.tap("payButton");
    driver.waitFor("ช่วงCBTไม่สามารถเติมเงินได้");

    showBar();
    // A `newMail` of 2 raises no mark where "1" did, so being other than zero is not enough. The
    // refused 420 raises neither a mark nor an error window.
    receive(1716, {{"newMail", 2}});
    receive(420, {{"ret", 1}});
    EXPECT_FALSE(driver.shows("mailMark") || driver.shows("lobbyMark") || driver.shows("WindowError"));
}

// The wheel needs level 10, the activity mark level 21 and a country other than "0". A country
// that is not set at all still gets the mark. The wheel mark stays away throughout, as the login
// gave no free turns.
TEST_F(TopBarTest, TheWheelAndTheActivityMarkDependOnThePlayer) {
    const struct {
        int level;
        Value country;
        bool wheel;
        bool activityMark;
    } cases[] = {{9, 1, false, false}, {10, 1, true, false}, {20, 1, true, false},
                 {21, 1, true, true},  {21, {}, true, true}, {21, "0", true, false}};
    for (const auto& [level, country, wheel, activityMark] : cases) {
        user.set("level", level);
        user.set("country", country);
        showBar();
        EXPECT_EQ(driver.shows("wheelButton"), wheel) << level;
        EXPECT_EQ(driver.shows("activityMark"), activityMark) << level << country;
        EXPECT_FALSE(driver.shows("wheelMark"));
    }
}

TEST_F(TopBarTest, OnlyTheMailboxKeepsTheScreenItLeaves) {
    for (const std::string place : {"system", "mail", "activity", "lobby", "wheel"}) {
        showBar();
        // The weak pointer tells afterwards whether the screen was destroyed, when `screen` itself
        // may no longer be followed.
        const Weak<Screen> left = screen;
        driver.tap(place + "Button");
        EXPECT_EQ(navigator.opened, place == "mail" ? "mail 3" : place);
        // The system window opens over the screen, so both screen and bar remain. The mailbox
        // keeps the screen alive but out of sight, and the other places let it go.
        EXPECT_EQ(left != nullptr, place == "system" || place == "mail");
        EXPECT_EQ(driver.shows("topBar"), place == "system");
    }
}

TEST_F(TopBarTest, MobilityIsBoughtAtTheQuotedPrice) {
    showBar();
    driver.tap("mobilityButton");
    answer("user_buy_mobility_confirm", {{"gold", 20}}, "okButton");
    expectSent({Value{{"op", 355}}});
    // The row is changed before the reply, because it is the reply that makes the bar draw the new
    // figures. Its `nextGold` of 40 is then the price in the next dialog.
    user.set("currMobility", 13);
    user.set("goldCoin", 5);
    receive(356, {{"nextGold", 40}});
    EXPECT_TRUE(driver.shows("13/50") && driver.shows("5"));

    driver.tap("mobilityButton");
    answer("user_buy_mobility_confirm", {{"gold", 40}}, "okButton");
    // With 5 gold against 40, OK leads to a second dialog about the missing gold, and nothing is
    // sent.
    answer("gold_To_Add", {{"needGold", 40}}, "cancelButton");
    expectSent({});
    // The price is taken as the number it is, a part of a gold piece included.
    model[protocol::S_MAINCITY_BUILDINGS].set("buyMobilityGold", "5.5");
    driver.tap("mobilityButton");
    answer("user_buy_mobility_confirm", {{"gold", "5.5"}}, "okButton");
    answer("gold_To_Add", {{"needGold", 5.5}}, "cancelButton");
    expectSent({});

    // Without the row there is no price to quote, so the tap asks for it and opens no dialog.
    model.del(302);
    driver.tap("mobilityButton");
    expectSent({Value{{"op", 301}}});
}

TEST_F(TopBarTest, TheOrderCountdownGoesWhenItEnds) {
    model.getUserObject().set("userTimes", Value::array({order(2)}));
    showBar();
    EXPECT_TRUE(driver.shows("smallQuickButton"));
    // 2100 ms pass the end of the two seconds. The row stays in the model, so the bar built
    // afterwards has to see for itself that the time is over.
    driver.wait(2100);
    EXPECT_FALSE(driver.shows("smallQuickButton") || driver.shows("image/city/timeBg.png"));
    showBar();
    EXPECT_FALSE(driver.shows("smallQuickButton"));
}

// The push of 208 swaps the cooldown's row between 307 and its answer. The run must still finish:
// the marks are asked for again, and one bar stands where the old one did.
TEST_F(TopBarTest, ASpeedUpRebuildsTheBarThoughAPushReplacesItsRow) {
    showBar();
    driver.tap("smallQuickButton");
    expectSent({{{"op", 305}, {"id", "77"}}});
    receive(306, {{"needCoin", 62}});
    // The price of 62 is above the purse of 25, yet 307 goes out: this way of speeding up leaves
    // the judgement to the server.
    answer("user_quick_finish11", {{"gold", 62}}, "okButton");
    expectSent({{{"op", 307}, {"id", "77"}}});
    receive(208, {{"userTimes", Value::array({order(0)})}});
    receive(308);
    expectSent({Value{{"op", 1715}}, Value{{"op", 419}}});
    EXPECT_EQ(driver.findAll("topBar").size(), 1U);
    EXPECT_FALSE(driver.shows("smallQuickButton"));

    // The rebuilt bar has to follow the player's row just as the first one did.
    receive(208, {{"user", {{"goldCoin", 999}}}});
    EXPECT_TRUE(driver.shows("999"));
}

TEST_F(TopBarTest, ASpeedUpOutlivesItsBarAndItsScreenButCallsNeitherBack) {
    showBar();
    driver.tap("smallQuickButton");
    // First only the bar goes and the screen stays; in the second half the whole screen is
    // replaced. Both times the dialog still comes and 307 is still sent.
    screen->topGroup->removeSelf();
    receive(306, {{"needCoin", 1}});
    driver.tap("okButton");
    receive(308);
    EXPECT_THAT(peer.takeOps(), ElementsAre(305, 307));
    EXPECT_FALSE(driver.shows("topBar"));

    showBar();
    driver.tap("smallQuickButton");
    showBlankScreen();
    receive(306, {{"needCoin", 1}});
    driver.tap("okButton");
    receive(308);
    EXPECT_THAT(peer.takeOps(), ElementsAre(305, 307)) << "the cooldown is the player's";
    EXPECT_FALSE(driver.shows("topBar")) << "no bar is rebuilt on the screen now in front";
}

using SpeedUpTest = ServedUiTest;

// Four ops in all come from this test: the call without a cooldown sends nothing, and the second
// `start` is swallowed because the first still waits for its price.
TEST_F(SpeedUpTest, CancelsAndRefusalsEndTheFlowSilently) {
    const CooldownEntry levy({{"id", 5}, {"type", "2"}}, client.utils);
    const auto start = [&] { libComponent.quickFinish(screen, levy, [this] { ++done; }); };
    libComponent.quickFinish(screen, std::nullopt);
    start();
    start();
    receive(306, {{"needCoin", 3}});
    // Nobody waits for this second price, so it must not open another dialog behind the first.
    receive(306, {{"needCoin", 3}});
    answer("user_quick_finish", {{"gold", 3}}, "cancelButton");
    EXPECT_FALSE(driver.shows("okButton"));

    start();
    receive(306, {{"ret", 1}});
    // A refused price brings a window with an OK and no cancel button. It is closed here so that
    // the next `okButton` is the one of the price dialog.
    EXPECT_FALSE(driver.shows("cancelButton"));
    driver.tap("okButton");

    start();
    receive(306, {{"needCoin", 3}});
    driver.tap("okButton");
    receive(308, {{"ret", 1}});
    EXPECT_TRUE(driver.shows("WindowError"));
    EXPECT_THAT(peer.takeOps(), ElementsAre(305, 305, 305, 307));
    EXPECT_EQ(done, 0);
}

// A call made during a run is dropped, not queued: after 308 no 305 for id 6 follows until
// `quickFinish` is called again.
TEST_F(SpeedUpTest, ASecondSpeedUpWaitsForTheAnswerToTheFirst) {
    const CooldownEntry levy({{"id", 5}, {"type", "2"}}, client.utils);
    const CooldownEntry order({{"id", 6}, {"type", "11"}}, client.utils);
    libComponent.quickFinish(screen, levy, [this] { ++done; });
    libComponent.quickFinish(screen, order);
    expectSent({{{"op", 305}, {"id", 5}}});
    receive(306, {{"needCoin", 3}});
    answer("user_quick_finish", {{"gold", 3}}, "okButton");
    expectSent({{{"op", 307}, {"id", 5}}});
    libComponent.quickFinish(screen, order);
    receive(308);
    EXPECT_EQ(done, 1);
    EXPECT_THAT(peer.takeOps(), IsEmpty());

    libComponent.quickFinish(screen, order);
    expectSent({{{"op", 305}, {"id", 6}}});

    // An answer that never comes ends its run once a change of screen would have given up on it.
    driver.wait(LibScene::kPatience - 100);
    libComponent.quickFinish(screen, levy);
    EXPECT_THAT(peer.takeOps(), IsEmpty());
    // These last 100 ms complete `kPatience`; before them the levy was still turned away.
    driver.wait(100);
    libComponent.quickFinish(screen, levy);
    expectSent({{{"op", 305}, {"id", 5}}});
}

// `onCache` runs even though the caller was removed before the price came, while `onDone` is tied
// to the caller and stays silent.
TEST_F(SpeedUpTest, ARunOutlivesItsCallerButCallsBackOnlyForTheCache) {
    int cached = 0;
    Group* caller = screen->ui->addGroup();
    libComponent.speedUp(caller, {.id = "9",
                                  .textKey = "hero_clear_cd",
                                  .onCache = [&cached] { ++cached; },
                                  .onDone = [this] { ++done; }});
    caller->removeSelf();
    receive(306, {{"needCoin", 3}});
    answer("hero_clear_cd", {{"needCoin", 3}}, "okButton");
    receive(308);
    EXPECT_THAT(peer.takeOps(), ElementsAre(305, 307));
    EXPECT_EQ(cached, 1);
    EXPECT_EQ(done, 0) << "the caller has gone";
}

// With `checkGold` the purse of 25 is compared on OK: 26 and 25.5 end in the dialog about missing
// gold, and 25 is just enough. So the three runs yield a single 307.
TEST_F(SpeedUpTest, AScreenMayCheckTheGoldFirstAndReadTheReply) {
    const SpeedUpOptions options{
        .id = "9",
        .textKey = "user_buy_mobility_confirm",
        .placeholder = "gold",
        .checkGold = true,
        .finishByNumber = true,
        .onDone = [this](const ReplyEvent& event) { done = event.value["mark"].asInt(); }};
    // A fraction of a piece above the purse is too much as well.
    for (const double price : {26.0, 25.5, 25.0}) {
        libComponent.speedUp(screen, options);
        expectSent({{{"op", 305}, {"id", "9"}}});
        receive(306, {{"needCoin", price}});
        answer(options.textKey, {{"gold", price}}, "okButton");
        if (price > 25) answer("gold_To_Add", {{"needGold", price}}, "cancelButton");
    }
    // `finishByNumber` turns the id "9" into the number 9 for this request; 305 carried it as
    // text.
    expectSent({{{"op", 307}, {"id", 9}}});
    receive(308, {{"mark", 4}});
    EXPECT_EQ(done, 4);
}

using GuideSkipTest = ServedUiTest;

// Row 900 is the step being skipped, and row 41 is the text that appears once the skip is
// confirmed.
TEST_F(GuideSkipTest, SkipClearsTheMarkerAtOnceAndTellsTheServerOnOk) {
    for (const auto& [number, text] : {std::pair{900, "skipped"}, std::pair{41, "farewell"}}) {
        client.tables.guideINfo.add(number, {});
        *client.tables.guideINfo.find(number) = {{.x = 80, .y = 60, .content = text, .type = 2}};
    }
    model.newbie = "level3";
    screen->libUI.guide({.parent = screen->ui, .sequence = 900, .onDone = [this] { ++done; }});
    driver.tap(screen->_("newbie_Skip"));
    answer("newbie_Skip_Tutorial", {}, "cancelButton");
    // The marker is gone although the dialog was cancelled: the tap on skip clears it, not the
    // answer. The step itself stays, and the server hears nothing.
    EXPECT_THAT(model.newbie, IsEmpty());
    EXPECT_TRUE(driver.shows("skipped"));
    expectSent({});

    driver.tap(screen->_("newbie_Skip"));
    driver.tap("okButton");
    expectSent({{{"op", protocol::C_GUILDSTEPS_RECORD}, {"guidSteps", -1}},
                {{"op", protocol::C_GUILD_NEW}, {"isNewGuide", 1}}});
    driver.tap("farewell");
    EXPECT_FALSE(driver.shows("guide"));
    // Skipping is not finishing, so the guide's `onDone` is never called.
    EXPECT_EQ(done, 0);

    // The answer holds when the step has gone meanwhile; the farewell needs the screen that it stood on.
    for (const bool screenStays : {true, false}) {
        screen->libUI.guide({.parent = screen->ui, .sequence = 900, .onDone = [this] { ++done; }});
        driver.tap(screen->_("newbie_Skip"));
        if (screenStays) {
            driver.find("guide")->removeSelf();
        } else {
            showBlankScreen();
        }
        driver.tap("okButton");
        expectSent({{{"op", protocol::C_GUILDSTEPS_RECORD}, {"guidSteps", -1}},
                    {{"op", protocol::C_GUILD_NEW}, {"isNewGuide", 1}}});
        EXPECT_EQ(driver.shows("farewell"), screenStays);
        if (screenStays) driver.tap("farewell");
    }
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace kingdoms
