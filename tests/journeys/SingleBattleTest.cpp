#include <fmt/core.h>

#include "scenes/battle/playback/SceneSinglePVE.h"
#include "standin/battle/battle.h"
#include "support/PlaybackJourney.h"

namespace kingdoms {
namespace {

std::string effect(int id) {
    return fmt::format("image/effect/Clip_{}.png", id);
}

/// Fronts 2 (tactics), 4 (magic) and 5 (plain, elite) face 11, 12 and 15. Each has 1000 of 1000 hp.
std::string report(std::string_view records, int morale = 0) {
    // The first placeholder sets the morale of the front at position 2, the second takes the
    // records. A unit's row ends in its position, so position 5 of the second army is front 15.
    // The null row is passed over: the rows behind it still become fronts 12 and 15. A literal
    // brace added to this text would have to be doubled for fmt.
    return fmt::format(
        R"([["ทัพเรา",12,[[1,"",0,1,1001,2005,1000,1000,{},2],[2,"",0,1,5002,3002,1000,1000,0,4],
                                       [3,"",0,1,1102,1003,1000,1000,0,5]]],
                          ["กองลาดตระเวนโจรป่าทมิฬ",100,[[4,"",0,1,1003,1000,1000,1000,0,1],null,
                                       [5,"",0,1,1004,1000,1000,1000,0,2],[6,"",0,1,3002,1007,1000,1000,0,5]]],
                          [{}]])",
        morale, records);
}

class SingleBattleJourney : public PlaybackJourney {
protected:
    // `records` is the inside of a JSON array, without the outer brackets. `morale` reaches front
    // 2 alone; the other five fronts start at 0.
    void play(std::string_view records, int morale = 0) {
        watch(navigator.sceneSinglePVE(store(report(records, morale)), closing()));
    }
    // The key has to be one of the report's fronts, because the pointer is dereferenced at once.
    UISinglePVE& front(int key) { return *screen<SceneSinglePVE>()->front(key); }
    int figures(int key) {
        return static_cast<int>(std::ranges::count_if(front(key).frontSprite()->sprites(), &Node::isVisible));
    }
    /// The x of the one looping effect of that id, which tells its front; 0 when there is none.
    double xOf(int id) {
        // A second match would leave it open which front carries the effect, so a duplicate fails
        // here. Rounding lets the tests compare with whole numbers.
        EXPECT_LE(findAll(effect(id)).size(), 1U);
        return shows(effect(id)) ? std::round(find(effect(id))->contentBounds().center().x) : 0;
    }
    const std::string& skill(int id) { return *tables.skillInfo.find(id); }
};

TEST_F(SingleBattleJourney, PlaysEveryKindOfRecordToItsEnd) {
    // The lists in a record of type 3 run in parallel: front, kind of hit, change of hp, gain of
    // morale. So [11,12,15] with [-1500,0,-450] takes 1500 from front 11, nothing from 12 and 450
    // from 15. The type 2 record then heals 11 by 200 and 15 by 100.
    play(R"([1,2,1,1,1000,0,25], [3,[12],[1],[-924],[10]], [4], [5],
            [1,2,0,2,0,0,0], [3,[11,12,15],[0,2,4],[-1500,0,-450],[50,5,5]],
            [2,[11,15],5,[3,2],[200,100]], [1,4,0,3,3002,0,0], [3,[15],[3],[0],[0]],
            [7,30,0,0,0,0,0], [6,120,2949,1])",
         300);
    expectRequest(401, {{"hash", "B1"}});
    // The defender's long name sets both titles smaller, alike, within their halves of the banner.
    const Rect attacker = find(_("battle_pve_title", {{"name", "ทัพเรา"}, {"level", 12}}))->contentBounds();
    const Rect defender =
        find(_("battle_pve_title", {{"name", "กองลาดตระเวนโจรป่าทมิฬ"}, {"level", 100}}))->contentBounds();
    EXPECT_NEAR(attacker.height, defender.height, 0.01);
    EXPECT_LE(defender.width, 150.5);
    EXPECT_EQ(front(2).frontSprite()->spriteBox()->position(), Point(192, 215));
    EXPECT_EQ(front(15).frontSprite()->sprites().front()->scaleX(), -1);
    EXPECT_EQ(front(5).frontSprite()->sprites().front()->path(), "image/soldier/Clip_1002.png");

    // The two times bracket the caption: absent at 950 and present at 1050, it appears about one
    // second in.
    waitUntilTime(950);
    EXPECT_FALSE(shows("battle_pve_attack_hard"));
    waitUntilTime(1050);
    EXPECT_TRUE(shows("battle_pve_attack_hard"));
    // Under the caption of the critical strike or of the hit, not behind it.
    const auto standsBelow = [&](std::string_view lower, std::string_view caption) {
        return find(lower)->contentBounds().center().y > find(caption)->contentBounds().bottom();
    };
    EXPECT_TRUE(standsBelow(skill(2005), "battle_pve_attack_hard"));
    picture("UISinglePVE-critical");
    waitFor("battle_pve_block");
    EXPECT_TRUE(shows("-924") && shows(effect(1000)));
    EXPECT_TRUE(standsBelow("-924", "battle_pve_block"));
    // 1000 - 924 leaves 76 hp, which still keeps one figure standing; at the end of the test 650
    // hp keeps six.
    EXPECT_EQ(figures(12), 1);
    picture("UISinglePVE");

    waitFor(effect(2001));
    // One effect flies to each of the targets 11, 12 and 15. The loss stands in the record after
    // the attack, so front 11 still has its full strength here.
    EXPECT_EQ(findAll(effect(2001)).size(), 3U);
    EXPECT_EQ(front(11).nowHp(), 1000) << "the hit waits for the projectile";
    waitFor("battle_pve_counterattack");
    EXPECT_TRUE(shows("battle_pve_shirk"));
    waitFor("battle_pve_fail");
    waitFor(kResult);

    // Front 2 began with 300 and ends on the 25 that its first record carries, so 300 has been
    // spent.
    EXPECT_EQ(front(2).nowMorale(), 25) << "100 for each of three targets";
    EXPECT_EQ(front(11).nowMorale(), 0) << "the dead gain none";
    EXPECT_EQ(front(12).nowMorale(), 15);
    // 1000 - 1500 + 200 = -300: hp is not held at zero, and the later heal counts from the value
    // below it. Front 15 goes 1000 - 450 + 100 = 650.
    EXPECT_EQ(front(11).nowHp(), -300);
    EXPECT_EQ(figures(11), 2);
    EXPECT_EQ(front(15).nowHp(), 650);
    EXPECT_EQ(figures(15), 6);
    EXPECT_TRUE(shows("120") && shows("2949") && shows("30"));
    tapOk();
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(screenName(), "SceneMain");
}

TEST_F(SingleBattleJourney, NamesASkillByTheMoraleBeforeTheAttack) {
    struct Case {
        int key, morale, skillId;
        bool isNamed;
    };
    // In the second case front 2 holds 90 and its attack record carries 10 more. The sum of 100
    // would name the skill, so its absence shows that the gain comes too late. The magic front 4
    // is named even at 0, while 5 and 15 are not.
    for (const Case& row : {Case{2, 100, 2005, true},
                            {2, 90, 2005, false},
                            {4, 0, 3002, true},
                            {5, 0, 1003, false},
                            {15, 0, 1007, false}}) {
        play(fmt::format("[1,{},0,1,1000,0,10],[4],[6,0,0,1]", row.key), row.morale);
        waitUntilTime(1100);
        EXPECT_EQ(shows(skill(row.skillId)), row.isNamed) << row.skillId;
    }
    // The first record lifts both fronts to 100 before they attack in turn. When the skill of
    // front 15 is named, that of front 5, which attacked first, must not be on screen.
    play("[3,[5,15],[0,0],[0,0],[100,100]],[1,5,0,1,0,0,0],[1,15,0,1,0,0,0],[4],[6,0,0,1]");
    waitFor(skill(1007));
    EXPECT_FALSE(shows(skill(1003)));
}

TEST_F(SingleBattleJourney, EachLoopingEffectShowsOnOneFront) {
    // Fronts 5 and 15 both earn effect 6, and 4 and 12 both get effect 3, yet one picture of each
    // may exist. Effect 1 goes to front 4 alone and stands at 130, so effect 3 at 130 stands there
    // too. In a type 2 record a 2 puts the effect on and a 1 takes it off.
    play(R"([3,[5,15],[0,0],[0,0],[100,100]], [2,[4,12],3,[2,2],[0,0]], [2,[4],1,[2],[0]], [4],
            [2,[12],3,[1],[0]], [3,[15],[0],[0],[-10]], [4],
            [3,[12],[0],[-1000],[0]], [4], [3,[5],[0],[-1000],[0]], [4], [6,0,0,1])");
    waitUntilTime(1600);
    EXPECT_EQ(xOf(6), 122);
    EXPECT_EQ(xOf(3), 130);
    waitUntilTime(2700);
    EXPECT_EQ(xOf(3), 0) << "removed through another front";
    EXPECT_EQ(xOf(1), 130);
    EXPECT_EQ(xOf(6), 122);
    waitUntilTime(3900);
    EXPECT_EQ(xOf(1), 0) << "any death clears the buffs";
    EXPECT_EQ(xOf(6), 122);
    waitUntilTime(5000);
    // Taking 10 morale from front 15 left effect 6 in place; it goes once front 5 has lost its
    // 1000 hp.
    EXPECT_EQ(xOf(6), 0);
}

// The records name fronts 10, 99 and -4, which do not exist, give lists that are empty or too
// short, put text or null where a list belongs, and use 1e30, far beyond an int. The battle has to
// get past them and still reach its result.
TEST_F(SingleBattleJourney, RecordsThatNameNothingDoNotStallIt) {
    // Also an attack that begins just before its front shows the result of a hit.
    play(R"([1,10,1,2,0,0,0], [3,[],[],[],[]], [3,[99,12],[0,-999],[-5],"x"], [2,[-4],77,[2],[1]], null,
            [1,2,0,1,3,0,0], [3,[12,15],[0,1],[-1e30,-1],[1e30,1]], [1,15,0,1,0,0,0], [1,15,0,1,0,0,0],
            [7,5,-1,999999,0,999,1], [6,0,0,1])");
    waitFor(kResult);
    tapOk();
    EXPECT_EQ(returns, 1);
}

TEST_F(SingleBattleJourney, SkipEndsABattleThatAnUnknownRecordStopped) {
    play("[9],[3,[12],[0],[-10],[0]],[6,1000,20,2]");
    // Long enough for the hit of 10 to land if it were played. The full 1000 hp shows that type 9
    // holds up the records behind it, while skip still finds the result in the last one.
    wait(4000);
    EXPECT_EQ(front(12).nowHp(), 1000);
    tap(kSkip);
    EXPECT_EQ(static_cast<Sprite*>(find("image/battlefield/winner.png"))->currentFrame(), 2);
    EXPECT_TRUE(shows("battle_pve_failed"));
    EXPECT_FALSE(shows("battle_pve_reward_title"));
    picture("PveResultWindow-defeat");
    // A tap beside the window must not close it.
    tapAt({10, 10});
    EXPECT_TRUE(shows(kResult));
}

TEST_F(SingleBattleJourney, ReplayStartsAfreshAndKeepsTheReturnAction) {
    play("[3,[12],[0],[-10],[100]],[4],[4],[3,[12],[0],[-5],[0]],[6,15,0,3]");
    waitUntilTime(1200);
    tap(kSkip);
    picture("PveResultWindow-draw");
    tap("button_replay");
    // A replay fetches the report anew, hence the second request.
    EXPECT_EQ(allSent(401).size(), 2U);
    EXPECT_EQ(front(12).nowHp(), 1000);
    EXPECT_FALSE(shows(effect(6)) || shows(kResult));
    waitFor(effect(6));
    wait(1500);
    // The loss of 10 has landed, the loss of 5, two type 4 records later, has not. A timer left
    // from the first viewing would bring it early and give 985.
    EXPECT_EQ(front(12).nowHp(), 990) << "no timer of the first viewing drives the second";
    waitFor(kResult);
    tapOk();
    EXPECT_EQ(returns, 1);
}

TEST_F(SingleBattleJourney, ShowsEachRewardInItsPlaceAndCountsTokens) {
    // Picked by its property rather than by id, so that it is a gear collected in pieces, and one
    // of them reads "(1/maxPiece)".
    const auto piece =
        std::ranges::find_if(tables.gearTypes, [](const auto& gear) { return gear.maxPiece > 1; });
    play(fmt::format("[7,1200,0,{},0,0,0],[6,96,1450,1]", piece->id));
    tap(kSkip);
    EXPECT_EQ(placeInWindow(data::gearIcon(piece->id)), Point(155, 185));
    EXPECT_EQ(placeInWindow(*data::gearFrame(piece->color)), Point(155, 185));
    EXPECT_TRUE(shows(fmt::format("(1/{})", piece->maxPiece)));
    picture("PveResultWindow-piece");

    const data::HeroType& hero = *tables.herosAvator.find(7);
    ASSERT_EQ(hero.needToken, 2);
    // The last two numbers are the hero and his tokens: hero 7 gets one of the two he needs. The
    // token takes the first place, so the commodity moves to the second, at x 238.
    play("[7,32,1012,0,0,7,1],[6,214,3000,1]");
    tap(kSkip);
    EXPECT_EQ(placeInWindow("image/battlefield/fragment.png"), Point(155, 185));
    EXPECT_EQ(placeInWindow("image/icon/commods/12.jpg"), Point(238, 185));
    picture("PveResultWindow");
    tapOk();
    EXPECT_EQ(returns, 1);
    waitFor(_("battle_hero_piece_got", {{"name", hero.name}, {"gotToken", 1}, {"maxToken", 2}}));
    wait(4000);

    // Three tokens cover the two needed, so a dialog announces the hero. The return action waits
    // for it: the count stays at 1 until the dialog is accepted.
    play("[7,32,0,1001,0,7,3],[6,0,0,1]");
    tap(kSkip);
    EXPECT_FALSE(showsPart("(1/"));
    tapOk();
    EXPECT_EQ(returns, 1);
    acceptDialog(_("battle_hero_piece_all", {{"name", hero.name}}));
    EXPECT_EQ(returns, 2);
}

TEST_F(SingleBattleJourney, TheDefaultReturnMarksOnlyAWonArmysGuide) {
    struct Case {
        int result;
        std::optional<int> armyId;
        int sequence;
    };
    // Sequence 0 stands for no guide: a defeat, a missing army id and army 111 mark none.
    const Case cases[] = {{2, 120, 0},  {1, {}, 0},   {1, 111, 0}, {1, 109, 47},
                          {1, 120, 50}, {1, 210, 54}, {1, 229, 55}};
    for (const Case& row : cases) {
        // The empty Action makes the screen take its default way back, to SceneBattlefield. The
        // battle is replayed before leaving, so the army id has to outlast a replay.
        open<SceneSinglePVE>(store(report(fmt::format("[6,0,0,{}]", row.result))), Action(), 1, row.armyId);
        tap(kSkip);
        tap("button_replay");
        tap(kSkip);
        tapOk();
        EXPECT_EQ(screenName(), "SceneBattlefield");
        EXPECT_EQ(shows("guide"), row.sequence != 0);
        if (row.sequence == 0) continue;
        EXPECT_TRUE(shows(*tables.guideINfo.find(row.sequence)->front().content));
        picture(fmt::format("Guide-{}-1", row.sequence));
    }
}

TEST_F(SingleBattleJourney, AReportThatCannotBePlayedEndsInADialogAndTheReturnAction) {
    const auto expectWayOut = [&](const std::string& hash, std::string_view message) {
        // Six reports pass through this lambda in one test, so the count is compared with its
        // value before the call.
        const int before = returns;
        libScene.overlay(navigator.sceneSinglePVE(hash, closing()));
        waitFor(message, 20'000);
        EXPECT_FALSE(shows(kSkip));
        acceptDialog(message);
        EXPECT_EQ(returns, before + 1);
    };
    expectWayOut("B404", "exception_402001");
    // In turn: no result record, no records, an object in place of the list, and a unit's row with
    // a single number.
    for (const std::string& broken :
         {report("[4]"), report(""), std::string("{}"), std::string(R"([["",1,[[1]]],["",1,[]],[[6]]])")}) {
        expectWayOut(store(broken), "battle_report_unreadable");
    }
    dropNext(402);
    expectWayOut("B1", "sys_network_data_lose");
}

TEST_F(SingleBattleJourney, OffersAWayOutWhenTheNextScreenNeverComes) {
    // This action counts but opens no screen. The button that then appears runs it a second time,
    // which makes 2.
    watch(navigator.sceneSinglePVE(store(report("[6,0,0,1]")), [this] { ++returns; }));
    tap(kSkip);
    tapOk();
    waitFor("battlefieldButton1");
    tap("battlefieldButton1");
    EXPECT_EQ(returns, 2);
}

TEST_F(SingleBattleJourney, EachTutorialBattleIsAShortVictoryWithoutSkipOrReplay) {
    for (int hero = 1; hero <= data::kStartingHeroes; ++hero) {
        // The report comes from the tables, dressed as a successful reply with ret 0, so no
        // request 401 may have been sent by the end.
        const Value reply{{"ret", 0}, {"data", Value::parse(*tables.report.find(hero))}};
        libScene.overlay(navigator.sceneTutorialBattle(reply, closing()));
        EXPECT_TRUE(showsPart(tables.herosAvator.find(hero)->name));
        EXPECT_FALSE(shows(kSkip));
        wait(2200 * hero);
        picture(fmt::format("SceneSinglePVE-tutorial{}", hero));
        // The time already waited counts towards the limit of 25000: hero 2 has used 4400 and has
        // 20600 left.
        waitFor(kResult, 25'000 - 2200 * hero);
        EXPECT_TRUE(shows("battle_result_1"));
        tap("button_replay");
        tapOk();
        EXPECT_EQ(returns, hero);
    }
    expectNoRequest(401);
}

TEST_F(SingleBattleJourney, ShowsAllLoopingEffectsSideBySide) {
    // Five records put effects 2, 5, 4, 1 and 3 on different fronts, and 100 morale gives effect 6
    // to front 5. The losses of 310, 288 and 40 kill nobody, which matters because a death would
    // clear the buffs.
    play(
        R"([2,[2],2,[2],[0]], [2,[4],5,[2],[80]], [2,[11],4,[2],[0]], [2,[12],1,[2],[-40]], [2,[15],3,[2],[0]],
            [3,[5],[0],[0],[100]], [4], [1,4,0,3,3007,0,0], [3,[11,15],[0,0],[-310,-288],[0,0]], [4], [6,0,0,1])");
    waitFor(effect(3007));
    wait(200);
    for (const int id : {1, 2, 3, 4, 5, 6}) EXPECT_TRUE(shows(effect(id))) << id;
    picture("SceneSinglePVE");
}

TEST_F(SingleBattleJourney, EverySoldierAndEffectHasItsSheet) {
    for (int id = 1; id < 8000; ++id) {
        if (const auto info = ModelSinglePVE::getEffectInfo(id))
            EXPECT_TRUE(stage().pictures().exists(info->sheet.image)) << id;
        // An elite soldier is drawn with the sheet of another id, as 1102 with Clip_1002.png in
        // the first test, so the check of the name below would fail for it.
        if (!tables.soldierInfo.find(id) || data::isEliteSoldier(id)) continue;
        const std::string image = ModelSinglePVE::getSoliderInfo(id).sheet.image;
        EXPECT_EQ(image, fmt::format("image/soldier/Clip_{}.png", id));
        EXPECT_TRUE(stage().pictures().exists(image));
    }
}

TEST_F(SingleBattleJourney, GeneratedReportsEndWithTheStrengthsOfTheSimulation) {
    std::vector<standin::Player*> rivals = world().simulatedPlayers();
    // Rounds 0 to 29 take an army of at least the rival's level, rounds 120 to 149 one at least
    // four levels higher. The loop ends with the first round that fails.
    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        const standin::Player& rival = *rivals[round % rivals.size()];
        const auto army = std::ranges::find_if(tables.battleArmyTable, [&](const data::Army& row) {
            return row.level >= rival.level() + round / 30 && row.quality == 2;
        });
        const standin::Outcome outcome =
            fightSingle(world(), sideOf(tables, rival), standin::sideOf(tables, *army));
        watch(navigator.sceneSinglePVE(outcome.reportId, closing()));
        // The bound ends a battle that does not reach its result; the assertion below then fails
        // instead of the test hanging.
        for (int step = 0; step < 2000 && !shows(kResult); ++step) skip(5000, 500);
        ASSERT_TRUE(shows(outcome.won ? "battle_pve_reward_title" : "battle_pve_failed"));
        for (const standin::Unit& unit : outcome.attackers.front().units)
            EXPECT_EQ(front(unit.position).nowHp(), unit.hp);
        for (const standin::Unit& unit : outcome.defenders.front().units)
            EXPECT_EQ(front(10 + unit.position).nowHp(), unit.hp);
    }
}

}  // namespace
}  // namespace kingdoms
