#include "standin/alliances.h"
#include "standin/wars.h"
#include "support/BattlesJourney.h"
#include "support/LogWatcher.h"

namespace kingdoms {
namespace {

using namespace protocol;
using standin::WarKind;

constexpr int kEnemyCity = 201;
constexpr int kFarm = 3;

class WarRoomJourney : public BattlesJourney {
protected:
    WarRoomJourney() : player(startInCity(30)) {}

    // Takes the first alliance found in the player's own country. When none matches, the loop runs
    // out and the player stays without one.
    void joinAnAlliance() {
        for (const auto& [id, alliance] : world().state<standin::Alliances>().byId) {
            if (alliance.countryId == player.user.countryId) return joinAlliance(player, alliance);
        }
    }
    void enterRoom(WarKind kind) {
        tap("activityButton");
        tap(kind == WarKind::Area ? "areaWar" : "farmWar");
    }
    void declareAndEnter(WarKind kind) {
        // Joining comes first, since a farm war is declared for an alliance; the area war goes
        // ahead without this step.
        if (kind == WarKind::Farm) joinAnAlliance();
        declareWar(world(), player, kind, kind == WarKind::Area ? kEnemyCity : kFarm);
        enterRoom(kind);
    }
    // Refreshes one side with users numbered 1 to members. The flag is a Value so that a test can
    // send it as text or as a number.
    void pushSide(int number, const Value& isAttacker, int members) {
        const Value teamUsers = Value::array();
        for (int id = 1; id <= members; ++id) teamUsers.push({{"id", id}});
        push(number, {{"isAttacker", isAttacker}, {"teamUsers", teamUsers}});
        wait(200);
    }
    std::string troops(int number) const {
        return _("battle_area_troop_num", {{"min", number}, {"max", 50}});
    }
    std::size_t cheersSentBy(const char* button, int op) {
        // Earlier requests are dropped first, so the result counts just what this tap sent: 0
        // means that the button did nothing. Later checks can no longer see the older requests
        // either.
        forgetRequests();
        tap(button);
        return allSent(op).size();
    }

    standin::Player& player;
};

TEST_F(WarRoomJourney, AnAreaWarIsCheeredAwaitedAndWatched) {
    declareAndEnter(WarKind::Area);
    expectRequest(C_BATTLE_GETTEAMINFO);
    EXPECT_TRUE(shows(tables.worldCitys.find(kEnemyCity)->name));
    const int gathered = count("attacker") + count("defender");
    const int exploit = player.user.exploit;
    // A reply's number is its request's number plus one. Only the flag in the reply is changed, so
    // the world has still taken the exploit for the cheer while the client reports a failure.
    rewriteNext(C_BATTLE_AREA_INSPIRE + 1, [](const Value& reply) { reply.set("success", false); });
    tap("cheerButton");
    expectRequest(C_BATTLE_AREA_INSPIRE, {{"useGold", false}});
    EXPECT_LT(player.user.exploit, exploit);
    EXPECT_TRUE(shows("battle_mine_cheer_fail") && shows("cheerCountdown"));
    picture("SceneBattlePVPArea-cheered");
    wait(3000);
    // Both cheer buttons share one cooldown: the free cheer started it, so the gold button sends
    // nothing even after a failed cheer.
    EXPECT_EQ(cheersSentBy("goldCheerButton", C_BATTLE_AREA_INSPIRE), 0U);

    skip(90'000);
    EXPECT_FALSE(shows("cheerCountdown"));
    EXPECT_GT(count("attacker") + count("defender"), gathered);
    picture("SceneBattlePVPArea");
    // The second half of the wait: 90'000 twice makes the 180'000 that the farm war test skips at
    // once.
    skip(90'000);
    passBattle("SceneBattlePVP");
    EXPECT_EQ(screenName(), "SceneMain");
    EXPECT_FALSE(warOver(world(), WarKind::Area, kEnemyCity));
}

TEST_F(WarRoomJourney, AFarmWarEndsOnAFreshWorldMap) {
    // This visit makes the first of the two map requests counted at the end; the second follows
    // the battle, when the map is fetched again instead of being reused.
    tap("city_menu_world");
    open(navigator.sceneMain());
    declareAndEnter(WarKind::Farm);
    expectRequest(C_BATTLE_GET_INFO);
    const int gold = player.user.goldCoin;
    tap("goldCheerButton");
    expectRequest(C_BATTLE_INSPIRE, {{"useGold", true}});
    EXPECT_EQ(player.user.goldCoin, gold - 10);
    EXPECT_TRUE(shows("battle_mine_cheer_success") && shows("buffList"));
    picture("SceneBattlePVPMine");

    skip(180'000);
    passBattle("SceneBattlePVP");
    EXPECT_EQ(screenName(), "SceneWorld");
    EXPECT_EQ(allSent(C_WORLD_GETINFO).size(), 2U);
}

TEST_F(WarRoomJourney, ARefreshFillsOneSideAndLeavingEndsTheWait) {
    declareAndEnter(WarKind::Area);
    // One side is flagged with the text "1", the other with the number 0, and both must be
    // understood. The troop text gives the full size, while the icons stop at 12 attackers and 15
    // defenders, so 20 and 17 members overflow both rows.
    pushSide(S_BATTLE_AREA_TEAM_FRESH, "1", 20);
    pushSide(S_BATTLE_AREA_TEAM_FRESH, 0, 17);
    EXPECT_TRUE(shows(troops(20)) && shows(troops(17)));
    EXPECT_EQ(count("attacker"), 12);
    EXPECT_EQ(count("defender"), 15);
    picture("SceneBattlePVPArea-full");
    pushSide(S_BATTLE_AREA_TEAM_FRESH, 1, 2);
    EXPECT_TRUE(shows(troops(2)));
    EXPECT_EQ(count("attacker"), 12) << "the icons of the longer list stay";
    EXPECT_EQ(count("defender"), 15);

    tap(kBack);
    // Just past the 180'000 wait, so a timer that outlived the room would have asked for the
    // report by now.
    skip(181'000);
    EXPECT_EQ(screenName(), "SceneMain");
    expectNoRequest(C_BATTLE_GET_REPORT);
}

TEST_F(WarRoomJourney, ErrorsAndOddRepliesLeaveTheRoomUsable) {
    const struct {
        WarKind kind;
        int cheer;
        int start;
    } rooms[] = {{WarKind::Area, C_BATTLE_AREA_INSPIRE, S_BATTLE_AREA_WAIT_OVER},
                 {WarKind::Farm, C_BATTLE_INSPIRE, S_BATTLE_WAIT_OVER}};
    // With no exploit to pay with, the first plain cheer in each room is refused.
    player.user.exploit = 0;
    for (const auto& room : rooms) {
        declareAndEnter(room.kind);
        tap("cheerButton");
        acceptDialog("exception_442004");
        // The reply reports success but brings no cooldown.
        replaceNext(room.cheer + 1, {{"success", true}});
        tap("cheerButton");
        wait(3000);
        EXPECT_EQ(cheersSentBy("goldCheerButton", room.cheer), 0U)
            << "with no cooldown to run out, the buttons stay off";
        tap(kBack);
        enterRoom(room.kind);
        EXPECT_EQ(cheersSentBy("goldCheerButton", room.cheer), 1U) << "until the room opens again";

        push(room.start, {{"ret", 1}, {"report", "r1"}});
        wait(3000);
        expectRequest(C_BATTLE_GET_REPORT, {{"hash", "r1"}});
        tapOk();
        settle();
    }
    EXPECT_EQ(screenName(), "SceneWorld");
    open(navigator.sceneMain());

    // The refusal code becomes the end of the text key: code 1 gives exception_436001 here and
    // exception_424001 for the farm war. The area room stays open after its refusal and must still
    // take a push, whereas the farm war falls back to the activity screen.
    refuseNext(C_BATTLE_GETTEAMINFO + 1, 1);
    enterRoom(WarKind::Area);
    acceptDialog("exception_436001");
    pushSide(S_BATTLE_AREA_TEAM_FRESH, 1, 2);
    tap(kBack);
    refuseNext(C_BATTLE_GET_INFO + 1, 1);
    enterRoom(WarKind::Farm);
    acceptDialog("exception_424001");
    EXPECT_EQ(screenName(), "SceneActivity");

    LogWatcher log;
    // Code 9 has no text of its own, so the dialog shows the default one. The watcher has to be
    // told about the missing key before the lookup happens.
    log.expectMissing("exception_424009");
    refuseNext(C_BATTLE_GET_INFO + 1, 9);
    tap("farmWar");
    acceptDialog("default");
    EXPECT_EQ(screenName(), "SceneActivity");
}

TEST_F(WarRoomJourney, SimulatedPlayersBreakALongPeace) {
    joinAnAlliance();
    skip(310'000, 5000);
    // The test declares no war itself, so one found here comes from the world's simulated players.
    EXPECT_TRUE(nextWarOf(world(), player, WarKind::Farm));
    enterRoom(WarKind::Area);
    tap("goldCheerButton");
    tap(kBack);
    enterRoom(WarKind::Area);
    EXPECT_EQ(count("10"), 2) << "a defender's bonus, and the gold cheer's price";
    EXPECT_TRUE(shows("cheerCountdown"));
}

}  // namespace
}  // namespace kingdoms
