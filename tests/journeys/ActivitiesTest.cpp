#include <limits>

#include "data/protocol.h"
#include "scenes/tasks/activities/SceneActivity.h"
#include "scenes/tasks/activities/SceneTurntable.h"
#include "standin/rules.h"
#include "support/Journey.h"
#include "ui/widgets/ListBase.h"

namespace kingdoms {
namespace {

using namespace protocol;

class ActivitiesJourney : public Journey {
protected:
    /// Has the hub's reply name both wars, with rooms that open in ten seconds.
    void announceWars() {
        // Changes one reply only, so call this before the hub is opened. The times count from this
        // call, as now is captured here and not when the reply is sent.
        rewriteNext(S_GET_ACTIVITY, [now = world().now()](const Value& reply) {
            reply.set("silverWarStartTime", now + 754);
            reply["areaTeam"].push({{"teamTime", now + 10},
                                    {"battleTime", now + 200},
                                    {"attackCityName", "ดงไผ่ทอง"},
                                    {"defendCityName", "ป้อมคลื่นขาว"}});
            reply.set("farmTeam",
                      {{"teamTime", now + 10}, {"battleTime", now + 30}, {"farmName", "ไร่ข้าวหอม"}});
        });
    }

    // Spins by hand and returns a second after the reward has been requested, when the popup has
    // had time to appear. The count is taken afresh each time, so the helper works however many
    // spins came before.
    void spinAndWait() {
        tap("turntable_start");
        const std::size_t credited = allSent(C_TURNTABLE_REWARDS).size();
        waitUntil([&] { return allSent(C_TURNTABLE_REWARDS).size() > credited; });
        wait(1000);
    }
};

TEST_F(ActivitiesJourney, TheHubGatesItsEntriesByLevelAndTime) {
    startInCity(9);
    announceWars();
    tap("activityButton");
    // The wheel's entry is missing at level 9; the tests that use it start at level 10 or above.
    EXPECT_FALSE(shows("turntable_name"));
    tap("mineWar");
    acceptDialog("mineWar_need_lv21");
    expectNoRequest(C_MWARS_START);
    tap("areaWar");
    acceptDialog("areaWar_not_start");
    tap("farmWar");
    acceptDialog("alliance_mineWar_not_start");

    tap("news_and_notice");
    EXPECT_TRUE(stage().webView());
    picture("SceneActivity-news");
    tap("image/dialog/webpop_cancel.png");
    // Passes the farm war's battleTime, 30 seconds after the announcement, so its name must leave
    // the hub.
    skip(31'000);
    EXPECT_FALSE(shows("ไร่ข้าวหอม"));
    tap("areaWar");
    acceptDialog("areaWar_not_start");
    expectNoRequest(C_BATTLE_GETTEAMINFO);

    // With its reply refused the hub knows no wars: the area war's button does nothing, and the
    // way back still works.
    refuseNext(S_GET_ACTIVITY, 1);
    open<SceneActivity>();
    acceptDialog("exception_0");
    tap("areaWar");
    tap("returnButton");
    EXPECT_EQ(screenName(), "SceneMain");

    // A teamTime equal to the server's time already counts as open. This is the edge of the check
    // that refused the tap above.
    rewriteNext(S_GET_ACTIVITY, [](const Value& reply) {
        reply["areaTeam"].push({{"teamTime", reply["serverTime"]}, {"battleTime", reply["serverTime"]}});
    });
    tap("activityButton");
    tap("areaWar");
    expectRequest(C_BATTLE_GETTEAMINFO);
}

TEST_F(ActivitiesJourney, TheHubLeadsIntoTheMineWarFromLevelTwentyOne) {
    standin::Player& player = startInCity(21);
    tap("activityButton");
    model.getUser().set("level", 20);
    tap("mineWar");
    acceptDialog("mineWar_need_lv21");
    model.getUser().set("level", 21);
    // A reply's number is its request's plus one. This one says that the war is not on, so the
    // client must stop before it asks for the war's info.
    replaceNext(C_MWARS_START + 1, {{"isStart", 0}});
    tap("mineWar");
    acceptDialog("mineWar_not_start");
    expectNoRequest(C_MWARS_GET_INFO);

    tap("mineWar");
    expectRequest(C_MWARS_START);
    expectRequest(C_MWARS_GET_INFO);
    EXPECT_TRUE(screenName() == "SceneMineWar" && shows("hero"));
    tap("battlefieldButton1");
    EXPECT_EQ(screenName(), "SceneMain");

    // Without a country the server itself refuses, and the player must end up in the city and not
    // in a half-opened war.
    player.user.countryId = 0;
    tap("activityButton");
    tap("mineWar");
    acceptDialog("exception_1802003");
    EXPECT_EQ(screenName(), "SceneMain");
}

// The wheel shows free and remaining spins as one sum. The greatest int plus 1 does not fit an
// int, so plain addition would overflow as the scene opens.
TEST_F(ActivitiesJourney, SpinsAtTheEdgeOfTheRangeStayThere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    startInCity(30);
    model.getUserExtend().set("turntableRemainingTimes", kMost);
    model.getUserExtend().set("turntableFreeTimes", 1);
    open<SceneTurntable>();
    EXPECT_EQ(screenName(), "SceneTurntable");
}

TEST_F(ActivitiesJourney, TheRankingPagesAndSearches) {
    const standin::Player& player = startInCity(30);
    announceWars();
    tap("activityButton");
    picture("SceneActivity");
    tap("player_Prestige");
    // Type 0 is the list of everyone, type 1 that of the first country; pages count from 1.
    expectRequest(C_BILLBOARD_LIST_PLAYER, {{"type", 0}, {"page", 1}});
    picture("ScenePlayerPrestige");
    // Three drags of 145 pixels reach the end of the first page, which is what asks for the
    // second.
    for (int i = 0; i < 3; ++i) drag({240, 245}, {240, 100});
    expectRequest(C_BILLBOARD_LIST_PLAYER, {{"type", 0}, {"page", 2}});
    EXPECT_TRUE(findAnywhere("24"));

    tap("country1", 0);
    expectRequest(C_BILLBOARD_LIST_PLAYER, {{"type", 1}, {"page", 1}});
    tap("ScenePlayerPrestige_view_self");
    // The search keeps to the tab shown, hence type 1 here.
    expectRequest(C_BILLBOARD_SEARCH_PLAYER, {{"type", 1}, {"name", player.user.name}});
    EXPECT_EQ(dynamic_cast<Text&>(*find(player.user.name)).style().color, (Color{0, 255, 0}));
    // The match stands at the top of the list's view, even where that is past the list's end.
    EXPECT_EQ(find(player.user.name)->contentBounds().center().y, 90 + 34 / 2);

    tap("ScenePlayerPrestige_search_player");
    picture("ScenePlayerPrestige-search");
    tap("ScenePlayerPrestige_confirm");
    acceptDialog("ScenePlayerPrestige_please_enter");
    fill(0, "nobody");
    // While the player types, the field stands at 101 instead of 280 and the interface is shifted
    // up by 176. Both must be back in place after the search, even one that finds nobody.
    EXPECT_EQ(fields().at(0)->y(), 101);
    EXPECT_EQ(libScene.newInterface()->ui->y(), -176);
    tap("ScenePlayerPrestige_confirm");
    acceptDialog("exception_1906002");
    EXPECT_EQ(fields().at(0)->y(), 280);
    EXPECT_EQ(libScene.newInterface()->ui->y(), 0);
    tap("common_return");
    // The text fields must go together with the window that opened them.
    EXPECT_TRUE(fields().empty());
}

TEST_F(ActivitiesJourney, TheRankingShowsOnlyTheListLastAskedFor) {
    const standin::Player& player = startInCity(30);
    tap("activityButton");
    tap("player_Prestige");
    const auto rowsShown = [this] {
        // Climbs from a row's picture to the list that holds it; 0 when no such row is on screen.
        for (Node* node = find("image/PlayerPrestige/4.png"); node; node = node->parent())
            if (const auto* list = dynamic_cast<ListBase*>(node)) return list->itemCount();
        return 0;
    };
    const auto toTheEnd = [this] {
        for (int i = 0; i < 3; ++i) drag({240, 245}, {240, 100});
    };
    const auto isMarked = [&] {
        // The cast of a null pointer is null, so a name that is not found counts as not marked.
        const auto* name = dynamic_cast<const Text*>(find(player.user.name));
        return name && name->style().color == LibUI::greenColor;
    };

    // The search is asked first and the tab second, so the tab's page must have the last word
    // whatever the search brings.
    whileLagging([&] {
        tap("ScenePlayerPrestige_view_self");
        tap("country1", 0);
    });
    EXPECT_FALSE(isMarked()) << "the new tab's first page replaces a search answered late";

    // Here the search is the last request that counts. Scrolling to the end meanwhile may ask for
    // another page of the list it replaces, and those rows must not be added to the result.
    whileLagging([&] {
        tap("ScenePlayerPrestige_view_self");
        toTheEnd();
    });
    EXPECT_TRUE(isMarked());
    EXPECT_LE(rowsShown(), 12) << "no page is added to a search result";

    tap("list_all", 0);
    // The drags move the old tab's list, as the new tab's first page has not arrived yet.
    whileLagging([&] {
        tap("country2", 0);
        toTheEnd();
    });
    EXPECT_LE(rowsShown(), 12) << "no page of the tab left is added to the new tab's";
}

TEST_F(ActivitiesJourney, TheWheelStopsOnThePrizeOfEverySlot) {
    // The upper left corners of the slots, clockwise from the top left; slot n is at index n - 1.
    // The light's picture is centred 30 pixels further right and down.
    const std::array<Point, 14> corners{{{154, 21},
                                         {214, 21},
                                         {274, 21},
                                         {333, 21},
                                         {393, 21},
                                         {393, 81},
                                         {393, 141},
                                         {393, 201},
                                         {333, 201},
                                         {274, 201},
                                         {214, 201},
                                         {154, 201},
                                         {154, 141},
                                         {154, 81}}};
    // Twelve spins and the three free ones make fifteen: one for each of the 14 slots and one for
    // the unknown prize at the end.
    startInCity(10).extend.turntableRemainingTimes = 12;
    wait(200);
    tap("wheelButton");
    // A mixed order, so that the light has to stop both ahead of and behind its last slot, and
    // next to it.
    for (const int slot : {3, 14, 1, 7, 8, 2, 13, 12, 4, 11, 5, 10, 9, 6}) {
        rewriteNext(S_TURNTABLE_START, [slot](const Value& reply) { reply["item"].set("id", slot); });
        spinAndWait();
        EXPECT_EQ(centerOf("image/turntable/select.png"), corners[slot - 1] + Point(30, 30)) << slot;
        EXPECT_TRUE(shows("image/components/popup/c.png"));
        // Closes the prize's popup before the next spin.
        tapAt({5, 5});
    }
    picture("SceneTurntable");

    drag({80, 240}, {80, 100});
    expectRequest(C_TURNTABLE_PAGEINFO, {{"page", 2}});

    // No slot has the id 99. The wheel must still finish and ask for the reward, or spinAndWait
    // would not return.
    rewriteNext(S_TURNTABLE_START, [](const Value& reply) { reply["item"].set("id", 99); });
    spinAndWait();
}

// Both spins are unanswered when the second starts. The answers come in the order of the requests:
// slot 3 for the automatic spin and slot 9 for the manual one. Both prizes are credited, but the
// light follows the manual spin.
TEST_F(ActivitiesJourney, ALateAutomaticSpinDoesNotDriveAManualOne) {
    startInCity(10).extend.turntableRemainingTimes = 5;
    wait(200);
    tap("wheelButton");
    rewriteNext(S_TURNTABLE_START, [](const Value& reply) { reply["item"].set("id", 3); });
    rewriteNext(S_TURNTABLE_START, [](const Value& reply) { reply["item"].set("id", 9); });
    whileLagging([this] {
        tap("turntable_auto");
        // Long enough for the automatic spin to send its request; without it only one spin would
        // be on its way.
        wait(1600);
        tap("turntable_stop");
        tap("turntable_start");
    });
    EXPECT_EQ(allSent(C_TURNTABLE_START).size(), 2U);
    wait(7000);
    EXPECT_EQ(centerOf("image/turntable/select.png"), Point(333 + 30, 201 + 30)) << "the manual spin's slot";
    EXPECT_EQ(allSent(C_TURNTABLE_REWARDS).size(), 2U);
}

// A spin without an answer holds the buttons until kPatience has passed. The test loses a manual
// spin, then an automatic one followed by a refused manual one, and expects the way out to open
// again after both.
TEST_F(ActivitiesJourney, ALostOrRefusedSpinLeavesTheWheelUsable) {
    startInCity(10).extend.turntableRemainingTimes = 8;
    wait(200);
    tap("wheelButton");
    dropNext(S_TURNTABLE_START);
    tap("turntable_start");
    wait(LibScene::kPatience);
    EXPECT_TRUE(isEnabled("turntable_start") && isEnabled("returnButton"));
    // An answer that never comes cannot be told from a late one: the next answer is taken for it, and the
    // spin that it answered gives up in its turn.
    tap("turntable_start");
    waitUntil([&] { return allSent(C_TURNTABLE_REWARDS).size() == 1; });
    wait(LibScene::kPatience);
    EXPECT_TRUE(isEnabled("turntable_start") && isEnabled("returnButton"));

    dropNext(S_TURNTABLE_START);
    tap("turntable_auto");
    wait(1600);
    tap("turntable_stop");
    refuseNext(S_TURNTABLE_START, 1);
    tap("turntable_start");
    acceptDialog("exception_0");
    wait(LibScene::kPatience);
    tap("returnButton");
    EXPECT_EQ(screenName(), "SceneMain");
}

TEST_F(ActivitiesJourney, AManualSpinLeavesAutoAndBuyUntilItsAnswerAndALateAnswerStillCounts) {
    standin::Player& player = startInCity(10);
    player.extend.turntableRemainingTimes = 5;
    wait(200);
    tap("wheelButton");
    const auto controls = [this] {
        // In this order: start, auto, buy, return. The checks below compare by position.
        return std::vector<bool>{isEnabled("turntable_start"), isEnabled("turntable_auto"),
                                 isEnabled("addButton"), isEnabled("returnButton")};
    };
    tap("turntable_start");
    // By now the answer is there and the light is running, which locks even the buttons that stay
    // free before the answer.
    wait(300);
    EXPECT_THAT(controls(), testing::ElementsAre(false, false, false, false)) << "while the light runs";
    wait(6000);
    EXPECT_THAT(controls(), testing::ElementsAre(true, true, true, true));

    whileLagging([&] {
        tap("turntable_start");
        EXPECT_THAT(controls(), testing::ElementsAre(false, true, true, false)) << "before the answer";
        // Past its patience the scene lets the player leave, though the answer is still to come.
        wait(LibScene::kPatience + 1000);
        EXPECT_TRUE(isEnabled("returnButton"));
    });
    EXPECT_EQ(allSent(C_TURNTABLE_REWARDS).size(), 2U) << "the late prize is credited";
    const int left = player.extend.turntableFreeTimes + player.extend.turntableRemainingTimes;
    EXPECT_TRUE(shows(_("turntable_label3") + std::to_string(left)));
}

// The first spin is given up before its answer comes. That answer, slot 4, is credited without a
// show, and the second, slot 11, drives the light. The purchase raises the number of spins while
// the light runs, which must not unlock the buttons early.
TEST_F(ActivitiesJourney, AnAnswerAfterTheWaitIsNotTakenForTheNextSpinNorSpinsBoughtMeanwhileForTheEnd) {
    startInCity(10).extend.turntableRemainingTimes = 5;
    wait(200);
    tap("wheelButton");
    rewriteNext(S_TURNTABLE_START, [](const Value& reply) { reply["item"].set("id", 4); });
    rewriteNext(S_TURNTABLE_START, [](const Value& reply) { reply["item"].set("id", 11); });
    whileLagging([this] {
        tap("turntable_start");
        wait(LibScene::kPatience + 1000);
        tap("turntable_start");
        tap("addButton");
        tapOk();
    });
    EXPECT_EQ(allSent(C_TURNTABLE_REWARDS).size(), 1U) << "the late prize is credited at once";
    wait(300);
    EXPECT_FALSE(isEnabled("turntable_start") || isEnabled("turntable_auto") || isEnabled("returnButton"))
        << "while the light runs, spins bought meanwhile included";
    waitUntil([&] { return allSent(C_TURNTABLE_REWARDS).size() == 2; });
    wait(1000);
    EXPECT_EQ(centerOf("image/turntable/select.png"), Point(214 + 30, 201 + 30)) << "the newer spin's slot";
    EXPECT_TRUE(shows("image/components/popup/c.png"));
    EXPECT_TRUE(isEnabled("turntable_start") && isEnabled("turntable_auto") && isEnabled("returnButton"));
}

// On one connection a lost answer makes the next one count for the old spin. A new connection
// clears that debt, so the first answer after it belongs to the manual spin.
TEST_F(ActivitiesJourney, ASpinLostWithItsConnectionTakesNoLaterAnswer) {
    startInCity(10).extend.turntableRemainingTimes = 5;
    wait(200);
    tap("wheelButton");
    dropNext(S_TURNTABLE_START);
    tap("turntable_auto");
    wait(1600);
    tap("turntable_stop");
    server().dropConnections();
    settle();
    spinAndWait();
    EXPECT_TRUE(shows("image/components/popup/c.png")) << "the manual spin has its show";
}

TEST_F(ActivitiesJourney, ALatePageOfTheLogIsNotTakenForTheNewPrize) {
    // Builds a page of the log with one silver prize, whose amount tells the pages apart.
    const auto logOf = [](int amount) {
        return Value{{"log", Value::array({{{"typeId", 1}, {"num", amount}}})}, {"pageSum", 2}};
    };
    startInCity(10);
    rewriteNext(S_TURNTABLE_INFO, [](const Value& reply) { reply.set("pageSum", 2); });
    tap("wheelButton");
    tap("turntable_start");
    // Replies are replaced in the order of the requests: 222 answers page 2, asked for by the
    // drag, and 111 answers page 1, asked for once the spin is over.
    replaceNext(S_TURNTABLE_PAGEINFO, logOf(222));
    replaceNext(S_TURNTABLE_PAGEINFO, logOf(111));
    whileLagging([this] {
        drag({80, 240}, {80, 100});
        // The spin ends within this time and asks for the first page while page 2 is still
        // unanswered.
        wait(6000);
    });
    EXPECT_THAT(allSent(C_TURNTABLE_PAGEINFO), testing::ElementsAre(Value{{"page", 2}}, Value{{"page", 1}}));
    wait(1000);
    EXPECT_TRUE(shows("111" + _("turntable_Silver")));
    EXPECT_FALSE(findAnywhere("222" + _("turntable_Silver")));
}

// A refusal must not count as a page received: the second drag asks for page 2 again, and neither
// gives up nor goes on to page 3.
TEST_F(ActivitiesJourney, ARefusedPageOfTheLogIsAskedForAgain) {
    startInCity(10);
    rewriteNext(S_TURNTABLE_INFO, [](const Value& reply) { reply.set("pageSum", 3); });
    tap("wheelButton");
    refuseNext(S_TURNTABLE_PAGEINFO, 1);
    drag({80, 240}, {80, 100});
    acceptDialog("exception_0");
    drag({80, 100}, {80, 240});
    drag({80, 240}, {80, 100});
    EXPECT_THAT(allSent(C_TURNTABLE_PAGEINFO), testing::ElementsAre(Value{{"page", 2}}, Value{{"page", 2}}));
}

TEST_F(ActivitiesJourney, AutomaticSpinsRunOutAndMoreAreBought) {
    const standin::Player& player = startInCity(10);
    open<SceneTurntable>();
    tap("turntable_auto");
    // The automatic spins go on regardless: three rewards are requested below, and the counter
    // reaches 0.
    tap("returnButton");
    picture("SceneTurntable-auto");
    wait(5000);
    EXPECT_EQ(allSent(C_TURNTABLE_REWARDS).size(), 3U);
    EXPECT_TRUE(shows(_("turntable_label3") + "0"));
    EXPECT_FALSE(shows("turntable_stop"));

    const int gold = player.user.goldCoin;
    tap("addButton");
    tap("10" + _("task_time"));
    picture("SceneTurntableBuy");
    tapOk();
    expectRequest(C_TURNTABLE_BUY, {{"times", 10}});
    EXPECT_EQ(player.user.goldCoin,
              gold - 10 * *standin::goldPrice(tables, data::staticInfo::ID_BUY_TURNTABLE));

    tap("turntable_auto");
    // Time for one spin to begin. Stopping lets it finish and starts no other, so nine of the ten
    // bought are left.
    wait(1500);
    tap("turntable_stop");
    wait(3000);
    EXPECT_TRUE(shows(_("turntable_label3") + "9"));

    refuseNext(S_TURNTABLE_START, 1);
    tap("turntable_start");
    acceptDialog("exception_0");
    tap("returnButton");
    EXPECT_EQ(screenName(), "SceneMain");
}

}  // namespace
}  // namespace kingdoms
