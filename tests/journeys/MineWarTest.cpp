/*
 * Plays the mine war screen against a simulated server: a test arranges the board, opens the
 * screen, taps what the map offers and checks the requests sent, the hero's cell, the flags and
 * the countdowns. The board is arranged before the screen is entered, because setBoard writes to
 * the server's state and tells the client nothing. Later changes come in two ways: a push made by
 * hand tells the client something that the board need not agree with, while a call on MineWarArea
 * acts on the server's own state. Many steps build on the cell where the hero stopped and on
 * cooldowns that have run out, so their order matters.
 */
#include <set>

#include "scenes/world/mineWar/SceneMineWar.h"
#include "standin/areas/MineWarArea.h"
#include "standin/rules.h"
#include "standin/wars.h"
#include "support/WorldJourney.h"
#include "ui/Icon.h"

namespace kingdoms {
namespace {

using namespace protocol;
using standin::MineWarArea;
using standin::MineWarBoard;
using Names = std::set<std::string>;

constexpr int kHome = 306;

/// The player is of country 1. Its home 306 touches 205, 305 and 406.
class MineWarJourney : public WorldJourney {
protected:
    // Keeps a pointer to the server's record, so that tests compare what the screen shows with the
    // server's figures.
    void SetUp() override { player = &startInCity(40); }

    MineWarBoard& board() { return world().state<MineWarBoard>(); }
    const data::MineCell& cell(int id) { return *world().tables().mineMap.find(id); }

    /// Stills the simulated players at their homes, and gives away these mines and no others.
    void setBoard(const std::map<int, int>& owners) {
        // A turn that is never due: the simulated players would otherwise move and fight in the
        // middle of a test.
        board().nextTurn = std::numeric_limits<Seconds>::max();
        board().strongCountry = 0;
        for (const data::MineCell& mine : world().tables().mineMap) {
            // A mine that is not named goes back to the country in the table, so setBoard({})
            // gives the map as the table has it.
            board().owners[mine.id] = owners.contains(mine.id) ? owners.at(mine.id) : mine.countryId;
            for (auto& [userId, miner] : board().miners) {
                if (mine.countryId == world().findPlayer(userId)->user.countryId) miner.cell = mine.id;
            }
        }
    }
    void enter() { open<SceneMineWar>(); }

    // Reads the offers off the node names, such as "move305" or "attack304". Each mine of the
    // table is looked up under both kinds, so an offer too many fails a comparison just as a
    // missing one does.
    Names offered() {
        Names names;
        for (const data::MineCell& mine : tables.mineMap) {
            for (const std::string kind : {"move", "attack"}) {
                if (findAnywhere(kind + std::to_string(mine.id)))
                    names.insert(kind + std::to_string(mine.id));
            }
        }
        return names;
    }
    // The positions must be equal, so this is false while the hero is still between two cells.
    bool standsOn(int id) {
        return findAnywhere("hero")->position() == findAnywhere("cell" + std::to_string(id))->position();
    }
    // Gives an empty path for a cell that has no flag. The cell itself must be on the map.
    std::string flagOn(int id) {
        for (Node* part : findAnywhere("cell" + std::to_string(id))->asGroup()->children()) {
            if (part->name() == "flag") return dynamic_cast<Image&>(*part).path();
        }
        return "";
    }
    // Call this only while the dig countdown is there, as after a dig.
    Seconds digSeconds() { return dynamic_cast<TimerLabel*>(findAnywhere("digCountdown"))->timestamp; }
    // Twelve seconds in steps of 200 ms, enough to outlast a cooldown of 10 seconds.
    void rest() { skip(12'000, 200); }
    void walkTo(int id) {
        tap("move" + std::to_string(id));
        rest();
    }
    // Takes the last of the simulated players. The tests count on it being of country 3, whose
    // flag goes up where it wins.
    standin::Player& strongestEnemy() { return *world().simulatedPlayers().back(); }
    /// Where the one-line tip that reads this text stands, once it has risen.
    Rect tipOf(std::string_view key) {
        // Climbs from the text to the window around it, so that the bounds are those of the whole
        // tip. A text that is absent, or that stands in no such tip, gives an empty rectangle.
        const Node* node = find(key);
        while (node && node->name() != "WindowSingleLineTip") node = node->parent();
        return node ? node->contentBounds() : Rect{};
    }
    Point heroPoint() { return findAnywhere("hero")->contentBounds().center(); }

    standin::Player* player = nullptr;
};

TEST_F(MineWarJourney, WalksDigsCheersLooksAroundAndWinsACell) {
    // One long visit whose steps lean on each other: at home the dig button is off and 304 is out
    // of reach, so the hero walks to 305 before it digs, looks around and attacks.
    setBoard({{304, 2}, {204, 3}, {303, 2}, {405, 1}, {202, 2}, {403, 3}});
    board().doubleCell = 305;
    tap("activityButton");
    tap("common_mineWar");
    expectRequest(C_MWARS_GET_INFO);
    EXPECT_TRUE(standsOn(kHome) && !isEnabled("digButton") && shows("mineWar_output_double"));
    EXPECT_EQ(offered(), (Names{"move205", "move305", "move406"}));
    picture("SceneMineWar");

    tap("move305");
    expectRequest(C_MWARS_MOVE, {{"coordId", 305}});
    // Nothing may be offered while the hero is on its way, or a second move could be sent before
    // the first has ended.
    EXPECT_EQ(offered(), Names());
    // Groups the frames by five, counted from 1: frames 1 to 5 give 0, and frames 6 to 10 give 1.
    EXPECT_EQ((dynamic_cast<Sprite*>(find("hero"))->currentFrame() - 1) / 5, 1) << "facing north-west";
    waitFor("walkCountdown");
    // From 305 the hero reaches 204 and 304, held by countries 3 and 2, as attacks. The enemy
    // cells 303, 202 and 403 do not touch 305 and must not appear.
    EXPECT_EQ(offered(), (Names{"attack204", "attack304", "move205", "move306", "move405", "move406"}));
    // An attack is already offered during the walk's cooldown, but cannot be tapped until it ends.
    EXPECT_TRUE(standsOn(305) && shows("100%") && !isEnabled("attack304"));

    const int silver = player->user.currSilver;
    tap("digButton");
    expectRequest(C_MWARS_DIG, {{"coordId", 305}});
    // The income is what the server added to the silver, so the test holds no figure that a change
    // of the tables would upset.
    const std::string income = _("mineWar_income", {{"income", player->user.currSilver - silver}});
    EXPECT_TRUE(shows(income));
    wait(400);
    // y grows downwards, so 20 above the hero is its y less 20. The wait before this lets the tip
    // finish rising.
    EXPECT_NEAR(tipOf(income).bottom(), heroPoint().y - 20, 1) << "the tip stands 20 above the hero";
    EXPECT_NEAR(tipOf(income).center().x, heroPoint().x, 1);
    EXPECT_TRUE(shows(std::to_string(player->user.currSilver)) && !isEnabled("digButton"));
    waitUntil([&] { return !shows(income); });
    // The last id is a hostile server's, beyond every frame of the sheet.
    rewriteField(1814, "", "curBuff", Value::array({2, 13, 2147483647}));
    tap("goldCheerButton");
    expectRequest(C_MWARS_INSPIRE, {{"useGold", true}});
    EXPECT_TRUE(shows("mineWar_cheer_success") && !isEnabled("cheerButton"));
    std::vector<int> buffFrames;
    // The sheet may be drawn from in other places too, so only sprites with a parent named
    // "buffList" are counted.
    for (Node* node : findAll(icon::kSheet)) {
        for (Node* above = node; above; above = above->parent()) {
            if (above->name() == "buffList")
                buffFrames.push_back(dynamic_cast<Sprite&>(*node).currentFrame());
        }
    }
    // Ids 2 and 13 give frames 60 and 71, in the order sent; 2147483647 must give no sprite at
    // all, so there are two entries and not three.
    EXPECT_THAT(buffFrames, testing::ElementsAre(60, 71)) << "58 + the buff's id";
    wait(450);
    picture("SceneMineWar-busy");

    for (int looks = 0; looks < 2; ++looks) {
        tap("aroundButton");
        acceptDialog(_("mineWar_confrm_lookAround",
                       {{"needGold", *standin::goldPrice(tables, data::staticInfo::ID_VIEW_AROUND)}}));
    }
    expectRequest(C_MWARS_VIEW, {{"coordId", 305}});
    skip(18'000, 200);
    // 305 has six neighbours: 204, 205, 304, 306, 405 and 406. Without the home 306 that leaves
    // five, and two looks make ten.
    EXPECT_EQ(findAll("occupancy").size(), 10U) << "each look one a cell, and none on the home";
    picture("SceneMineWar-lookingAround");
    // The marks are still there after 18 seconds and must be gone after 21.
    skip(3000, 200);
    EXPECT_FALSE(shows("occupancy"));
    rewriteField(1814, "", "success", false);
    tap("cheerButton");
    expectRequest(C_MWARS_INSPIRE, {{"useGold", false}});
    EXPECT_TRUE(shows("mineWar_cheer_fail") && shows("cheerCountdown"));
    EXPECT_GT(find("cheerCountdown")->contentBounds().x, 0) << "within the screen";
    wait(400);
    EXPECT_NEAR(tipOf("mineWar_cheer_fail").center().x, find("cheerButton")->contentBounds().center().x, 1);

    tap("attack304");
    expectRequest(C_MWARS_ATTACK, {{"coordId", 304}});
    EXPECT_EQ(screenName(), "SceneBattlePVP");
    skipBattle();
    waitFor(_("mineWar_attack_success", {{"moveCoolTime", 10}, {"digcoolTIme", "-10"}}));
    wait(600);
    picture("SceneMineWar-won");
    // The hero enters the won cell only after the battle, so its place is checked once it has
    // rested.
    rest();
    EXPECT_TRUE(standsOn(304));
    EXPECT_EQ(flagOn(304), "image/world/country_1.png");

    tap("viewButton");
    EXPECT_EQ(dynamic_cast<Image*>(findAnywhere("standPoint"))->path(), "image/mineWars/thumb13.png");
    EXPECT_FALSE(shows("×2")) << "only a push marks the overview";
    tap("battlefieldButton1");
    push(S_MWARS_DOUBLE_OUTPUT, {{"coordId", "303"}});
    wait(200);
    // One and not two: the mark has to leave 305, where the board put it, when the push names 303.
    // The id comes as text here and as a number in another test, and both must be understood.
    EXPECT_EQ(findAll("mineWar_output_double").size(), 1U);
    tap("viewButton");
    EXPECT_TRUE(shows("×2"));
    picture("SceneMineWarThumb");
    // The first tap only closes the overview and returns to the war, so no request to leave may go
    // out; the second tap leaves.
    tap("battlefieldButton1");
    expectNoRequest(C_MWARS_OUT);
    tap("battlefieldButton1");
    expectRequest(C_MWARS_OUT);
    EXPECT_EQ(screenName(), "SceneMain");
}

TEST_F(MineWarJourney, TheHeroRestsOnlyWhileItsWalkCoolsDown) {
    setBoard({});
    enter();
    // Finds the hero anew at each call, so no pointer is kept to a node that the screen may have
    // replaced.
    const auto moves = [&] { return dynamic_cast<Sprite*>(findAnywhere("hero"))->isPlaying(); };
    rewriteField(1804, "", "moveCoolTime", 1);
    tap("move305");
    // With a cooldown of 1 second, 1500 ms cover both the walk and the countdown, so the hero is
    // seen after its rest. The second walk is caught while its countdown still runs.
    wait(1500);
    EXPECT_TRUE(standsOn(305) && !shows("walkCountdown"));
    EXPECT_TRUE(moves());
    rest();
    tap("move306");
    waitFor("walkCountdown");
    EXPECT_FALSE(moves());
}

TEST_F(MineWarJourney, UsesAllFourOrders) {
    setBoard({{305, 2}, {101, 3}, {505, 1}});
    enter();
    tap("order1");
    tap("order1");
    EXPECT_EQ(allSent(C_MWARS_RECRUIT).size(), 1U) << "the second tap deselects";
    // The third tap chooses the order again. Its request must go out even though the reply is a
    // refusal, which makes two requests for three taps.
    refuseNext(1816, 2);
    tap("order1");
    EXPECT_EQ(allSent(C_MWARS_RECRUIT).size(), 2U);
    EXPECT_FALSE(find("image/button/okButton.png")) << "the recruit reply is not tested";

    // A disturb only takes from what the order before it showed.
    const std::pair<const char*, Names> cases[] = {{"order4", Names{}},
                                                   {"order2", Names{"attack101", "attack305"}}};
    // The last round has to be the one with order2: it leaves order3 chosen with 305 on offer,
    // which the tap after the loop needs.
    for (const auto& [before, shown] : cases) {
        tap(before);
        tap("order3");
        EXPECT_EQ(offered(), shown) << "after " << before;
    }
    picture("SceneMineWar-order");
    tap("attack305");
    expectRequest(C_MWARS_HARRY, {{"coordId", 305}});
    EXPECT_TRUE(shows("mineWar_targetBeDisturb") && shows("mineWar_tip_acotion_success") && !shows("order3"));
    wait(400);
    picture("SceneMineWar-disturbing");

    tap("order4");
    // A gallop reaches a cell of the player's own country that does not touch the hero's, here
    // 505.
    EXPECT_EQ(offered(), Names{"move505"});
    tapOnMap("move505");
    expectRequest(C_MWARS_GALLOP, {{"coordId", 505}});
    rest();
    EXPECT_TRUE(standsOn(505) && !shows("order4"));

    tap("order2");
    EXPECT_EQ(offered(), (Names{"attack101", "attack305"}));
    // The orders left come as text parted by bars, with 4 named twice. The list replaces the one
    // on the screen: orders 3 and 4, both used above, come back, while 1 and 2 go.
    rewriteField(1818, "", "curOrder", "4|3|4");
    tapOnMap("attack101");
    expectRequest(C_MWARS_INROAD, {{"coordId", 101}});
    skipBattle();
    // An inroad leaves the hero where it stood, but still starts the walk's cooldown.
    EXPECT_TRUE(standsOn(505) && shows("walkCountdown"));
    EXPECT_TRUE(shows("order3") && shows("order4") && !shows("order1") && !shows("order2"));
}

TEST_F(MineWarJourney, AnOrderTakenAwayWhileChosenIsDropped) {
    setBoard({{305, 2}, {101, 3}});
    enter();
    const Names around = offered();
    tap("order2");
    ASSERT_EQ(offered(), (Names{"attack101", "attack305"}));
    // Fought at 303, away from the player, only to have a report on the server whose hash the push
    // can name.
    const std::string report =
        world().area<MineWarArea>().fightFor(strongestEnemy(), cell(303), false)["hash"].asText();
    // Only order 3 is left, while order 2 is the one chosen on the screen.
    push(S_MWARS_BE_ATTACK, {{"isSuccess", 1}, {"hash", report}, {"curOrder", Value::array({"3"})}});
    wait(200);
    skipBattle();
    rest();
    EXPECT_FALSE(shows("order2") || shows("image/dialog/itemOver.png"));
    EXPECT_EQ(offered(), around);
    // The tap must send a plain attack. Had the dropped order stayed in force, the same tap would
    // send an inroad.
    tap("attack305");
    expectRequest(C_MWARS_ATTACK, {{"coordId", 305}});
    expectNoRequest(C_MWARS_INROAD);
}

TEST_F(MineWarJourney, IsDisturbedBeatenCutOffAndSeesTheWarEnd) {
    setBoard({});
    enter();
    walkTo(305);
    tap("digButton");
    const Seconds before = digSeconds();
    // Acts on the server directly, as if the enemy had played the order; the 15 seconds are added
    // to the dig countdown that is already running.
    world().area<MineWarArea>().disturb(strongestEnemy(), cell(305));
    waitFor(_("mineWar_beDisturb", {{"userName", strongestEnemy().user.name}, {"coolTime", 15}}));
    EXPECT_NEAR(digSeconds(), before + 15, 1);
    wait(600);
    picture("SceneMineWar-disturbed");

    // The player loses this fight, so it is sent home and 305 passes to country 3.
    world().area<MineWarArea>().fightFor(strongestEnemy(), cell(305), true);
    waitFor("mineWar_beAttack");
    skipBattle();
    waitFor("mineWar_be_attack_success");
    rest();
    EXPECT_TRUE(standsOn(kHome));
    EXPECT_EQ(flagOn(305), "image/world/country_3.png");

    forgetRequests();
    server().dropConnections();
    waitFor("mineWar_confrm_alertReload");
    tapOk();
    expectRequest(C_MWARS_GET_INFO);
    EXPECT_TRUE(shows("attack305"));

    // One second past the end of the war, in milliseconds, so that the server too holds it to be
    // over when the screen is entered again below.
    skip((standin::mineWarTimes(world()).end - world().now() + 1) * 1000);
    push(S_MWARS_OVER);
    wait(600);
    forgetRequests();
    acceptDialog("mineWar_Over");
    // Two alerts are open. The first leads to the city, and the pointer kept here shows that the
    // second does not open another city over it.
    const SceneBase* city = libScene.newInterface();
    acceptDialog("mineWar_Over");
    EXPECT_EQ(screenName(), "SceneMain");
    EXPECT_EQ(libScene.newInterface(), city) << "the second alert's action went with its screen";

    enter();
    acceptDialog("exception_1802001");
    EXPECT_EQ(screenName(), "SceneMain");
}

TEST_F(MineWarJourney, FollowsThePushesOfTheBoard) {
    setBoard({{305, 2}, {205, 3}, {406, 1}, {505, 1}, {506, 1}, {606, 1}, {605, 1}});
    enter();
    EXPECT_EQ(dynamic_cast<Sprite*>(find("countryBuff"))->currentFrame(), 74);
    push(S_MWARS_START_ALLIANCE, {{"strongCountry", 2}});
    // 306 is the player's home: it is sent as country 2, yet must keep the flag of country 1.
    push(S_MWARS_COUNTRY_CHANGE, {{"coord", {{"604", 1}, {"306", 2}, {"999", 1}}}});
    push(S_MWARS_CHANGE_MAX, {{"silverFullNum", Value::array({0, 1, 1, 1, 1, 1})}});
    wait(200);
    // With country 2 as the strong one, country 3 becomes an ally: 205 turns from an attack into a
    // move, while 305 stays an attack.
    EXPECT_EQ(offered(), (Names{"attack305", "move205", "move406"})) << "the weaker countries are allies";
    EXPECT_EQ(flagOn(kHome), "image/world/country_1.png");
    EXPECT_FALSE(shows("countryBuff"));

    tap("move406");
    push(S_MWARS_CHANGE, {{"coord", {{"406", 2}}}});
    EXPECT_TRUE(waitFor("20%"));
    // This push has no hash, so there is no battle to play: the notice appears and the screen
    // stays.
    push(S_MWARS_BE_ATTACK, {{"isSuccess", 0}});
    EXPECT_TRUE(waitFor("mineWar_be_attack_fail"));
    EXPECT_EQ(screenName(), "SceneMineWar");
}

TEST_F(MineWarJourney, NoCountdownLocksAButtonForGood) {
    setBoard({{304, 2}});
    enter();
    walkTo(305);
    rewriteField(1814, "", "coolTime", 0);
    tap("cheerButton");
    EXPECT_TRUE(isEnabled("cheerButton") && isEnabled("goldCheerButton") && !shows("cheerCountdown"));
    rewriteField(1806, "", "digCoolTime", 0);
    tap("digButton");
    EXPECT_TRUE(isEnabled("digButton") && !shows("digCountdown"));

    // Starts a long dig countdown of 600, for the next reply to cut short.
    replaceNext(1806, {{"income", 5}, {"digCoolTime", 600}});
    tap("digButton");
    // This end of the cooldown already lies 50 seconds in the past. It has to replace the running
    // countdown and free the button.
    rewriteField(1808, "", "digCoolTime", world().now() - 50);
    tap("attack304");
    skipBattle();
    wait(1100);
    EXPECT_TRUE(isEnabled("digButton"));
}

TEST_F(MineWarJourney, PlaysBattlesOneAtATimeEvenWhenAReportIsLost) {
    setBoard({{304, 2}});
    enter();
    walkTo(305);
    tap("attack304");
    // Arrives while the player's own battle is playing, so it must wait: only one report has been
    // asked for so far.
    push(S_MWARS_BE_ATTACK, {{"isSuccess", 1}, {"hash", "lost"}, {"curOrder", Value::array({"2"})}});
    wait(200);
    EXPECT_EQ(allSent(C_BATTLE_GET_REPORT).size(), 1U);
    skipBattle();
    expectRequest(C_BATTLE_GET_REPORT, {{"hash", "lost"}});
    acceptDialog("exception_402001");
    rest();
    // The lost report costs only the battle scene. The defeat still counts: the hero goes home and
    // the orders become those of the push.
    EXPECT_TRUE(standsOn(kHome) && shows("order2") && !shows("order3"));
}

TEST_F(MineWarJourney, PlaysInTurnTheBattlesPushedBeforeTheState) {
    setBoard({});
    const std::string report =
        world().area<MineWarArea>().fightFor(strongestEnemy(), cell(303), false)["hash"].asText();
    // Replies are held back in here, so both pushes reach the screen before it knows the state of
    // the war.
    whileLagging([&] {
        libScene.open<SceneMineWar>();
        for (int pushes = 0; pushes < 2; ++pushes)
            push(S_MWARS_BE_ATTACK, {{"isSuccess", 1}, {"hash", report}});
        wait(300);
    });
    // Each skip ends one battle. The second can begin only when the first is over, and it asks for
    // its report again though the hash is the same.
    skipBattle();
    skipBattle();
    EXPECT_EQ(allSent(C_BATTLE_GET_REPORT).size(), 2U);
    rest();
    EXPECT_TRUE(standsOn(kHome));
}

TEST_F(MineWarJourney, PlaysABattlePushedWhileItWasOutOfSightOnceItIsShown) {
    setBoard({});
    enter();
    const std::string report =
        world().area<MineWarArea>().fightFor(strongestEnemy(), cell(303), false)["hash"].asText();
    SceneBase* war = libScene.newInterface();
    // Hidden and not closed, so that the same screen can be shown again through the pointer.
    libScene.changeInterface(war, navigator.sceneMain(), {.hidden = true});
    settle();
    push(S_MWARS_BE_ATTACK, {{"isSuccess", 1}, {"hash", report}});
    wait(300);
    // While hidden the screen may not even ask for the report, or the battle would open over the
    // city.
    EXPECT_TRUE(allSent(C_BATTLE_GET_REPORT).empty());
    libScene.changeInterface(libScene.newInterface(), war);
    settle();
    expectRequest(C_BATTLE_GET_REPORT, {{"hash", report}});
    skipBattle();
    rest();
    EXPECT_TRUE(standsOn(kHome));
}

TEST_F(MineWarJourney, SurvivesPushesWhileThereIsNoMap) {
    // The home's entry in the reply is emptied, which leaves the screen without a map. Each push
    // below then has to be taken with nothing to draw it on.
    rewriteField(S_MWARS_GET_INFO, "mapCountry", "306", {});
    enter();
    const std::string report =
        world().area<MineWarArea>().fightFor(strongestEnemy(), cell(303), false)["hash"].asText();
    push(S_MWARS_START_ALLIANCE, {{"strongCountry", 2}});
    // A plain number where the other test sends an array: the shape must not matter either.
    push(S_MWARS_CHANGE_MAX, {{"silverFullNum", 7}});
    push(S_MWARS_BE_HARRY, {{"userName", "x"}, {"coolTime", 5}});
    push(S_MWARS_DOUBLE_OUTPUT, {{"coordId", 303}});
    push(S_MWARS_COUNTRY_CHANGE, {{"coord", {{"101", 3}}}});
    push(S_MWARS_BE_ATTACK, {{"isSuccess", 1}, {"hash", report}, {"curOrder", "1"}});
    waitFor("battlefieldButton4");
    // The battle is left to run to its end and not skipped, hence the long limit of 120 seconds.
    waitUntil([&] { return screenName() == "SceneMineWar"; }, 120'000);
    // The change of country still reaches the client's table, which does not depend on the map.
    EXPECT_EQ(tables.mineMap.find(101)->countryId, 3);
    acceptDialog(client.exception.lang(0));
    EXPECT_EQ(screenName(), "SceneMain");
}

TEST_F(MineWarJourney, TheSimulatedPlayersKeepTheWarGoing) {
    std::set<int> pushed;
    // setBoard is not called here, so the simulated players take their turns.
    enter();
    picture("SceneMineWar-crowded");
    tap("viewButton");
    picture("SceneMineWarThumb-crowded");
    tap("battlefieldButton1");
    // The filter hands each reply on unchanged and only notes its op.
    server().filterReplies([&](Value reply) {
        pushed.insert(reply["op"].asInt());
        return reply;
    });
    for (int minute = 0; minute < 6; ++minute) {
        // The player is put back on 303 each minute, since a lost fight would send it home and out
        // of the enemies' way.
        board().miners[player->id()].cell = 303;
        skip(60'000);
    }
    EXPECT_THAT(pushed, testing::IsSupersetOf({S_MWARS_CHANGE, S_MWARS_COUNTRY_CHANGE, S_MWARS_DOUBLE_OUTPUT,
                                               S_MWARS_CHANGE_MAX}));
    // Which of the two befalls the player is left to the simulated players, so either will do.
    EXPECT_TRUE(pushed.contains(S_MWARS_BE_HARRY) || pushed.contains(S_MWARS_BE_ATTACK));
    // The filter holds a reference to the local set, so it must be gone before the test returns.
    server().filterReplies({});
}

}  // namespace
}  // namespace kingdoms
