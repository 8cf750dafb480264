#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

#include "scenes/battle/playback/SceneBattlePVP.h"
#include "standin/battle/battle.h"
#include "support/PlaybackJourney.h"

namespace kingdoms {
namespace {

constexpr Camp kAttacker = Camp::CAMP_ATTACKER;
constexpr Camp kDefender = Camp::CAMP_DEFENDER;
constexpr const char* kMarker = "image/soldier/pvp_static_troop.png";

/// Each side has the troops 1 and 2, of 1000 hp on the spots 1 and 5; the attacker's 2 waits in slot 12.
std::string report(std::string_view lanes, std::string_view ending = "[0,1],[0,40,0,0,0,0,0]") {
    // The lanes go inside a bracket pair of their own, so callers write them side by side without
    // an outer list, and null or [[7]] fills a place. The ending is pasted in after that list and
    // must supply two elements: in the first, [0,1] plays as a victory and [0,2] as a defeat.
    return fmt::format(
        R"([[[1,0,0,0,"A1",1,[[700,900,9,1],[300,300,5,5]]],null,null,null,null,null,null,null,null,
                            null,null,[2,0,0,0,"A2",1,[[700,900,2,1],[300,300,3,5]]]],
                           [[1,0,0,0,"D1",1,[[700,900,1,1],[300,300,6,5]]],[2,0,0,0,"D2",1,[[700,900,2,1],[300,300,3,5]]]],
                           [{}],{}])",
        lanes, ending);
}

class LaneBattleJourney : public PlaybackJourney {
protected:
    // The report has to be stored first, because the screen is given only its id. With showWindow
    // false the playback returns without a result window.
    void play(const std::string& json, bool showWindow = true) {
        watch(navigator.sceneBattlePVP(store(json), closing(), showWindow));
    }
    SceneBattleChannel* lane(int number) { return screen<SceneBattlePVP>()->channel(number); }
    // Dereferences both the lane and its troop, so use it only once both exist. Where either may
    // be absent, ask lane() and test for null.
    Troop& troop(Camp camp, int number = 1) { return *lane(number)->getTroop(camp); }
    void expectAt(const Troop& which, Point point) {
        EXPECT_NEAR(which.x(), point.x, 0.01);
        EXPECT_NEAR(which.y(), point.y, 0.01);
    }
    // Stops at the result window or after 200 steps of 4000, so a lane that never ends fails the
    // test and does not hang it. The ASSERT leaves only this helper; the calling test carries on
    // after a failure.
    void runToEnd() {
        for (int step = 0; step < 200 && !shows(kResult); ++step) skip(4000, 400);
        ASSERT_TRUE(shows(kResult));
    }
};

// The lanes are lane 1, an empty lane 2 and lane 3. In a [2,spot,change] record the spots 1 and 5
// are the attacker's and 11 and 15 the defender's. The [4,0,0] in lane 3 takes over the attacker
// of lane 1, which is why lane 3 cannot go on before lane 1 is done.
TEST_F(LaneBattleJourney, PlaysEveryKindOfRecordToItsEnd) {
    play(report(R"([[1,1,1],[1,0,1],[2,11,-80],[2,5,-300],[2,11,-600],[2,15,-300],[3,1,0,0,0],[7]], null,
                   [[1,1,2],[4,0,0],[2,1,-700],[3,0,0,0,0],[1,0,2],[3,1,0,0,1],[7]])"));
    EXPECT_EQ(find(kMarker, 3)->position(), Point(15, 270)) << "slot 12 stands on slot 9's point";
    waitUntilTime(3500);
    EXPECT_EQ(findAll(kMarker).size(), 2U);
    // Both sides enter at pos 5.5. For the defender that is x 295 - 58.85 = 236.15 and y 75 + 44 =
    // 119; the attacker's formula runs the opposite way along the lane.
    expectAt(troop(kDefender), {295 - 5.5 * 10.7, 75 + 5.5 * 8});
    waitUntilTime(7100);
    expectAt(troop(kAttacker), {135 + 5.5 * 10.67, 195 - 5.5 * 8});
    EXPECT_TRUE(shows("-80") && shows("image/soldier/Clip_101.png") && shows("image/soldier/Clip_204.png"));
    waitUntilTime(8100);
    // The record [2,5,-300] takes all 300 hp of the attacker's group on spot 5.
    EXPECT_FALSE(shows("image/soldier/Clip_104.png")) << "that soldier group has fallen";

    // Pushes of 1 back, 3 on and 1 on, each begun before the last was over.
    waitUntilTime(19'900);
    // 5.5 - 1 + 3 + 1 = 8.5. Overlapping pushes must add up from the position each one is heading
    // for, not from where the troop happens to be drawn.
    EXPECT_EQ(troop(kAttacker).pos, 8.5);
    expectAt(troop(kAttacker), {135 + 8.5 * 10.67, 195 - 8.5 * 8});
    // 1000 - 80 - 600 - 300 = 20; the loss on the attacker's spot 5 does not count here.
    EXPECT_EQ(troop(kDefender).currHp(), 20);
    EXPECT_FALSE(shows("D1"));
    EXPECT_EQ(lane(3), nullptr);

    waitUntilTime(26'500);
    // The attacker taken over from lane 1 keeps its pos of 8.5 but is drawn at the place where it
    // comes in, so pos and drawn place are checked separately.
    expectAt(troop(kAttacker, 3), {95, 165});
    EXPECT_EQ(troop(kAttacker, 3).pos, 8.5);
    runToEnd();
    // The 700 lost by the first attacker moves lane 3's defender from 5.5 to 8.5. The attacker
    // that enters next gets what is left of 15 after the defender's 8.5 and a gap of 5, which is
    // 1.5.
    EXPECT_EQ(troop(kAttacker, 3).pos, 15 - 8.5 - 5);
    expectAt(troop(kAttacker, 3), {0, 520});
    EXPECT_EQ(device.audio().playing, "soundFight.mp3");
    tapOk();
    EXPECT_EQ(device.audio().playing, "soundBg.mp3");
    EXPECT_EQ(returns, 1);
}

// A loss moves the loser back and its opponent on by the same amount: nothing for 99, 1 for 100 or
// 500, 3 for 501 or 600. A gain moves nobody. A push that would carry a troop too far back is left
// out entirely, and an entering troop gets 15 - 5 - the opponent's pos, but at least 0.
TEST_F(LaneBattleJourney, PushesAndEntriesKeepToTheLanesLimits) {
    struct Case {
        const char* records;
        double attacker, defender;
    };
    // In the fifth row 501 gives 8.5 and 2.5, 100 gives 9.5 and 1.5, and the last 600 would put
    // the defender at -1.5, so nothing moves. In the sixth the attacker reaches 10.5 and the
    // newcomer's 15 - 5 - 10.5 = -0.5 becomes 0. The seventh shows that -0.5 itself can still be
    // reached by a push.
    for (const Case& row : {Case{"[2,11,-99],[2,11,50]", 5.5, 5.5},
                            {"[2,11,-100],[2,11,-500]", 7.5, 3.5},
                            {"[2,11,-100],[2,11,-100],[1,0,2]", 6.5, 3.5},
                            {"[2,11,-100],[2,11,-100],[1,1,2]", 7.5, 2.5},
                            {"[2,11,-501],[2,11,-100],[2,11,-600]", 9.5, 1.5},
                            {"[2,11,-501],[2,11,-100],[2,11,-100],[1,1,2]", 10.5, 0},
                            {"[2,1,-600],[2,1,-600]", -0.5, 11.5}}) {
        SCOPED_TRACE(row.records);
        play(report(fmt::format("[[1,0,1],[1,1,1],{},[7]]", row.records)));
        runToEnd();
        EXPECT_EQ(troop(kAttacker).pos, row.attacker);
        EXPECT_EQ(troop(kDefender).pos, row.defender);
    }
}

// Lane 1 starts with [4,0,1], so it holds until lane 2 has finished with its attacker. The five
// losses of 1 afterwards show that its records run once each: 1000 - 5 = 995.
TEST_F(LaneBattleJourney, ALaneWaitsForItsAttackerAndTakesItOnce) {
    play(report(
        "[[4,0,1],[1,1,1],[2,11,-1],[2,11,-1],[2,11,-1],[2,11,-1],[2,11,-1],[7]],[[1,0,1],[7]],[[7]]"));
    waitUntilTime(13'000);
    EXPECT_EQ(lane(1)->getTroop(kAttacker), nullptr);
    waitUntilTime(23'000);
    EXPECT_EQ(troop(kAttacker).troopId, 1);
    EXPECT_FALSE(shows(kResult)) << "the third lane's end must not hurry the first";
    runToEnd();
    EXPECT_EQ(troop(kDefender).currHp(), 995);
}

TEST_F(LaneBattleJourney, RecordsThatNameNothingArePassedOverAndAnUnknownOneStopsTheLane) {
    // Hits and departures come before any troop has entered, troop 77 does not exist, troop 1
    // enters twice, and the numbers are out of range. The lane must still reach its [7].
    play(
        report("[[2,11,-5],[3,1,0,0,1],[1,0,77],[1,0,1],[1,0,1],[1,1,1],[2,1e30,-1e30],[2,-3,5],[7]],[[4,0,0]"
               ",[7]]"));
    runToEnd();

    play(report("[[6],[7]],[[1,0,1],[7]],[[1,0,2],[7]]"), false);
    skip(15'000, 250);
    // The record [6] is of no known kind, so lane 1 never finishes and nothing returns until the
    // skip button is tapped. The two lanes beside it do end, which must not be enough to close the
    // playback.
    EXPECT_FALSE(lane(1)->isFinish());
    EXPECT_EQ(returns, 0);
    tap(kSkip);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(shows(kResult));
}

TEST_F(LaneBattleJourney, SkipsReplaysAndShowsEachReward) {
    play(report("[[1,0,1],[1,1,1],[7]],[[7]]", "[0,1],[0,40,1012,1,0,0,0]"));
    tap(kSkip);
    EXPECT_EQ(placeInWindow("image/battlefield/fragment.png"), Point(155, 100));
    EXPECT_EQ(placeInWindow("image/icon/commods/12.jpg"), Point(238, 110));
    picture("PvpResultWindow");
    // Time runs on behind the result window to show that the skipped battle stays stopped: no
    // defender has entered lane 1 and lane 2 has not appeared.
    skip(11'000, 250);
    EXPECT_EQ(lane(1)->getTroop(kDefender), nullptr);
    EXPECT_EQ(lane(2), nullptr);
    tap("button_replay");
    EXPECT_EQ(findAll(kMarker).size(), 3U);
    runToEnd();
    tapOk();
    EXPECT_EQ(returns, 1);

    play(report("[[1,0,1],[7]]", "[0,1],[0,400,0,0,0,0,12500]"));
    waitFor("12500");
    EXPECT_EQ(placeInWindow("image/battlefield/silver.png"), Point(155, 100));
    picture("PvpResultWindow-silver");

    play(report("[[1,0,1],[7]]", "[0,2],[0,40,1012,0,0,0,0]"));
    waitFor("battle_pve_failed");
    // The report names the reward 1012, yet a defeat must not show it.
    EXPECT_FALSE(shows("image/icon/commods/12.jpg"));
    picture("PvpResultWindow-defeat");
}

TEST_F(LaneBattleJourney, ACorruptedReportEndsInADialogAndTheReturnAction) {
    int expected = 0;
    // In turn: no lanes at all, a number in place of a lane, an ending of bare numbers, and troops
    // that are not in the expected form. The count of returns is compared after each one, so a
    // return action that runs twice is noticed as well.
    for (const std::string& broken :
         {report(""), report("7"), report("[[7]]", "0,0"), std::string("[[1],[],[[[7]]],[0,1]]")}) {
        libScene.overlay(navigator.sceneBattlePVP(store(broken), closing(), false));
        settle();
        acceptDialog("battle_report_unreadable");
        EXPECT_EQ(returns, ++expected);
    }
}

TEST_F(LaneBattleJourney, APushedReportWaitsForTheOneThatIsOutstanding) {
    const std::string pushed = store(report("[[1,0,1],[1,1,1],[7]]"));
    // Dropping the 402 reply keeps the 401 request outstanding. The pushed report may be asked for
    // only after a 402 arrives, even one that carries a refusal as here. The first playback's
    // return action must not run, because the pushed battle takes its place.
    dropNext(402);
    libScene.overlay(navigator.sceneSinglePVE("B404", closing()));
    push(420, {{"report", pushed}});
    wait(500);
    EXPECT_EQ(allSent(401).size(), 1U);
    push(402, {{"ret", 1}});
    wait(1000);
    expectRequest(401, {{"hash", pushed}});
    EXPECT_EQ(screenName(), "SceneBattlePVP");
    EXPECT_TRUE(shows("A1"));
    EXPECT_EQ(returns, 0);
}

TEST_F(LaneBattleJourney, APlaybackThatGaveUpOnItsReportHoldsNoPushedOne) {
    dropNext(402);
    libScene.overlay(navigator.sceneSinglePVE("B1", closing()));
    waitFor("sys_network_data_lose", 20'000);
    // Accepting the dialog ends the wait for the lost reply. A report pushed afterwards must be
    // requested at once and not be held for a playback that is gone.
    acceptDialog("sys_network_data_lose");
    const std::string pushed = store(report("[[1,0,1],[1,1,1],[7]]"));
    push(420, {{"report", pushed}});
    wait(1000);
    expectRequest(401, {{"hash", pushed}});
    EXPECT_EQ(screenName(), "SceneBattlePVP");
}

TEST_F(LaneBattleJourney, APushedPlaybackThatIsGivenUpPlaysTheReportThatItHeld) {
    // Here the outstanding playback is itself a pushed one, so giving up must lead on to the held
    // report.
    dropNext(402);
    push(420, {{"report", store(report("[[7]]"))}});
    wait(500);
    const std::string held = store(report("[[1,0,1],[1,1,1],[7]]"));
    push(420, {{"report", held}});
    waitFor("sys_network_data_lose", 20'000);
    acceptDialog("sys_network_data_lose");
    wait(1000);
    expectRequest(401, {{"hash", held}});
    EXPECT_EQ(screenName(), "SceneBattlePVP");

    const std::string later = store(report("[[7]]"));
    // Lets the held battle run out, then checks that a further push is not held either.
    skip(60'000);
    push(420, {{"report", later}});
    wait(1000);
    expectRequest(401, {{"hash", later}});
}

TEST_F(LaneBattleJourney, GeneratedReportsEndWithEveryTroopOfTheLoserBeaten) {
    std::vector<standin::Player*> rivals = world().simulatedPlayers();
    const auto rival = [&] { return sideOf(tables, *rivals[world().random().between(42, 52)]); };
    const auto party = [&](int count) {
        std::vector<standin::Side> sides;
        while (std::ssize(sides) < count) sides.push_back(rival());
        return sides;
    };
    // The pictured battle, as a player meets it: no commander leads on both sides.
    const auto opponents = [&] {
        std::array<std::vector<standin::Side>, 2> parties;
        std::array<std::set<std::string>, 2> commanders;
        // The sides are drawn in turn for each party, and a draw is dropped if one of its
        // commanders already leads for the other party. The limit of 200 draws ends the search
        // when the rivals share too many names, so a party can come out small; the assertion below
        // catches an empty one.
        for (int pick = 0; pick < 200 && std::ssize(parties[1]) < 5; ++pick) {
            const int own = pick % 2;
            standin::Side side = rival();
            if (std::ranges::any_of(
                    side.units, [&](const auto& unit) { return commanders[1 - own].contains(unit.name); }))
                continue;
            for (const auto& unit : side.units) commanders[own].insert(unit.name);
            parties[own].push_back(std::move(side));
        }
        return parties;
    };
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        // The party sizes run through 9 and 7 values, so rounds 1 to 59 never repeat a pairing of
        // sizes. Round 1 has 8 against 8, round 8 has 1 against 8 and round 9 has 9 against 7.
        auto [attack, defence] =
            round == 0 ? opponents() : std::array{party(9 - round % 9), party(9 - round % 7)};
        ASSERT_FALSE(attack.empty() || defence.empty());
        const standin::Outcome outcome = fightInLanes(world(), std::move(attack), std::move(defence));
        watch(navigator.sceneBattlePVP(outcome.reportId, closing()));
        if (round == 0) {
            wait(9000);
            picture("SceneBattleChannel");
            wait(21'000);
            picture("SceneBattlePVP");
        }
        runToEnd();
        EXPECT_EQ(shows("battle_result_1"), outcome.won);
        for (int number = 1; number <= 5; ++number) {
            const Troop* loser =
                lane(number) ? lane(number)->getTroop(outcome.won ? kDefender : kAttacker) : nullptr;
            // A loser drawn at or below kContentHeight is out of view and is not checked; one
            // still in view must have no hp left.
            if (loser && loser->y() < kContentHeight) EXPECT_EQ(loser->currHp(), 0);
        }
    }
}

}  // namespace
}  // namespace kingdoms
