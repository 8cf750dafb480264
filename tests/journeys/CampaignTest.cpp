#include <fmt/core.h>

#include "scenes/battle/campaign/SceneBattleInfo.h"
#include "scenes/battle/campaign/SceneBattlefield.h"
#include "standin/areas/tasks/prizes.h"
#include "support/BattlesJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;
using standin::Player;

constexpr const char* kIndex = "battlefieldButton2";
// Its presence on the map tells a first victory from a watched one.
constexpr const char* kConquest = "image/city/upgradeEffect.png";

class CampaignJourney : public BattlesJourney {
protected:
    /// A strong player who has beaten every army before this one.
    Player& startBefore(int armyId) {
        // Everything is set before logIn, so the client's first user object already carries it.
        // For army 110 the beaten armies end below 110 and the last campaign is 110 / 100 = 1. The
        // hero tokens are cleared so that a token won later counts from zero.
        Player& player = createPlayer({.character = {.level = 30}});
        std::erase_if(player.beatenArmies, [armyId](int id) { return id >= armyId; });
        player.extend.lastCampaign = armyId / 100;
        player.heroTokens.clear();
        logIn();
        return player;
    }

    // Goes to the army's screen without passing the map. The id must be in the army table, because
    // the result of find is dereferenced unchecked.
    void openArmy(int armyId, std::optional<int> status = {}) {
        open<SceneBattleInfo>(*tables.battleArmyTable.find(armyId), status);
    }

    void waitOutTip() { wait(4000); }
    // The left edge of the map picture: 0 means the map stands at its start, not scrolled.
    double mapLeft(int mapType) const {
        return find(fmt::format("image/scene/battlefield_{}.jpg", mapType))->contentBounds().x;
    }
};

TEST_F(CampaignJourney, TheIndexAndTheBarLeadThroughTheCampaigns) {
    startInCity(36);
    tap("city_menu_campaign");
    expectRequest(C_CAMPAIPN, {{"campaignId", 5}});
    waitOutTip();
    picture("SceneBattlefield");
    tap(kIndex);
    expectRequest(C_CAMPAIPN_INDEX);
    EXPECT_TRUE(shows("20/21"));
    picture("SceneBattleIndex");
    drag({400, 150}, {300, 150});
    wait(600);
    picture("SceneBattleIndex-locked");
    tap("campaign7");
    EXPECT_EQ(screenName(), "SceneBattleIndex") << "locked";
    // The drag above turned to the page with campaign 7, so the index has to turn back before
    // campaign 3 can be tapped.
    tap("image/battlefield/indexOtherPage.png", 0);
    wait(600);

    tap("campaign3");
    expectRequest(C_CAMPAIPN, {{"campaignId", 3}});
    EXPECT_TRUE(waitFor("ไพรอาถรรพ์\n" + _("battle_done_percent") + "94%"));
    wait(600);
    picture("SceneBattlefield-tip");
    waitOutTip();
    tap("campaign2");
    expectRequest(C_CAMPAIPN, {{"campaignId", 2}});
    waitOutTip();
    // Going from campaign to campaign replaces the map. A second top bar would mean that screens
    // pile up.
    EXPECT_EQ(count("topBar"), 1);

    tapArmy(215);
    expectRequest(C_CAMPAIPN_ARMY_INFO, {{"armyId", 215}});
    EXPECT_TRUE(shows("battle_possible"));
    picture("SceneBattleInfo");
    tap("equipIcon");
    EXPECT_TRUE(showsPart(tables.gearTypes.find(1057)->name));
    tapAt({5, 5});
    tap("returnButton");
    // The way back asks for campaign 5 although army 215 belongs to campaign 2. The scroll
    // position kept from campaign 2 must therefore not be applied here.
    expectRequest(C_CAMPAIPN, {{"campaignId", 5}});
    EXPECT_EQ(mapLeft(1), 0) << "the saved view belongs to another campaign";

    tapArmy(513);
    tap("returnButton");
    // Army 513 belongs to the campaign being reopened, so it comes back in the middle, within 2 of
    // x 240.
    EXPECT_NEAR(centerOf("army513").x, 240, 2);
    tap(kBack);
    EXPECT_EQ(screenName(), "SceneMain");
}

TEST_F(CampaignJourney, EveryMapHasItsPicture) {
    startInCity(52);
    for (const int id : {2, 3, 4, 6}) {
        open<SceneBattlefield>(BattlefieldOptions{.campaignId = id});
        // The map is dragged as many times as the campaign's number, twice for 2 and six times for
        // 6, so the pictures show different stretches.
        for (int pans = 0; pans < id; ++pans) drag({400, 262}, {200, 262});
        picture(fmt::format("SceneBattlefield-campaign{}", id));
        EXPECT_GT(count("image/battlefield/army4.png"), 0);
    }
}

TEST_F(CampaignJourney, TheMapDrawsWhatTheReplyOffers) {
    startInCity(12);
    // The time is local, tm_isdst of -1 lets mktime find out about summer time, and tm_year counts
    // from 1900. The expected "9:05" then holds in whatever time zone the test runs.
    std::tm local{.tm_min = 5, .tm_hour = 9, .tm_mday = 1, .tm_year = 126, .tm_isdst = -1};
    const Value reply = Value::parse(R"({"campaignId": 1, "previous": [],
        "next": [{"campaignId": 3}, {"campaignId": 4, "status": 0}],
        "armys": [{"armyId": "101", "status": 0}, {"armyId": 103, "status": 2}, {"armyId": 999, "status": 1},
                  {"armyId": 104, "status": 1}, {"armyId": 105, "status": 7}]})")
                            .value();
    reply.set("nextRefresh", std::mktime(&local));
    replaceNext(S_CAMPAIPN, reply);
    openCampaigns();
    EXPECT_TRUE(shows(_("battle_elite_refresh") + "9:05"));
    // The reply offers five armies, one with its id as text, one numbered 999 and one with status
    // 7, and the army pictures add up to 1 + 1 + 2 = 4.
    const std::pair<const char*, int> drawn[] = {
        {"army4", 1}, {"army1", 1}, {"army0", 2}, {"flag1", 1}, {"flag2", 1}};
    for (const auto& [name, number] : drawn)
        EXPECT_EQ(count(fmt::format("image/battlefield/{}.png", name)), number) << name;
    // Campaign 3 comes without a status and gets no portrait. Campaign 4 has status 0 and is drawn
    // with its centre at 5 + 264 + 53 = 322.
    EXPECT_FALSE(shows("campaign3"));
    EXPECT_NEAR(centerOf("campaign4").x, 5 + 264 + 53, 0.5);

    reply.set("next", Value::array());
    replaceNext(S_CAMPAIPN, reply);
    openCampaigns();
    EXPECT_FALSE(shows("campaign1")) << "no neighbours, so no portraits";
}

TEST_F(CampaignJourney, TheIndexReadsLooseCounts) {
    startInCity(12);
    openCampaigns();
    replaceNext(S_CAMPAIPN_INDEX, Value::parse(R"({"0": {"enable": true, "armyNum": "21", "finishNum": 21},
        "1": {"enable": true, "armyNum": 30, "finishNum": 29}, "2": {"enable": true, "armyNum": 18, "finishNum": 17},
        "3": {"enable": true, "armyNum": 16, "finishNum": "14"}, "4": {"enable": true, "armyNum": 21, "finishNum": 7},
        "5": {"enable": false}})")
                                      .value());
    tap(kIndex);
    // The first page shows keys 0 to 3. Only key 0 is finished, with 21 of "21", so text and
    // number must compare as equal; the other three still have armies left.
    EXPECT_EQ(count("image/battlefield/indexCampaign1.png"), 1);
    EXPECT_EQ(count("image/battlefield/indexCampaign2.png"), 3);
    EXPECT_EQ(count("image/battlefield/indexCampaign3.png"), 0);
    EXPECT_TRUE(shows("21/21") && shows("14/16"));
    picture("SceneBattleIndex-finished");
    drag({400, 150}, {300, 150});
    wait(600);
    // On the second page key 4 is open with 7 of 21 beaten. Key 5 is not enabled, and a campaign
    // absent from the reply counts the same, which gives 1 + 3 = 4.
    EXPECT_EQ(count("image/battlefield/indexCampaign2.png"), 1);
    EXPECT_EQ(count("image/battlefield/indexCampaign3.png"), 4) << "one refused and three not named";
}

TEST_F(CampaignJourney, NothingShowsOrTakesTapsBesideTheContentOfAWideDisplay) {
    TestClient wide(testServer(), {.windowSize = {1490, 640}});
    wide.startInCity(100);
    wide.tap("city_menu_campaign");
    wide.wait(5000);
    const platform::Bitmap map = wide.capture();
    // Equal pixels at the far left and far right show that the map does not spill over one side.
    EXPECT_EQ(map.at(map.width - 1, 320), map.at(0, 320));

    wide.tap(kIndex);
    // Taps down a column 60 units to the right of the content, where a page button or portrait
    // reaching too far would react.
    for (double y = 40; y < kContentHeight; y += 60) wide.tapAt({kContentWidth + 60, y});
    EXPECT_EQ(wide.screenName(), "SceneBattleIndex");
}

TEST_F(CampaignJourney, ARefusedScreenStillHasAWayOut) {
    startBefore(103);
    refuseNext(S_CAMPAIPN, 1);
    openCampaigns();
    // The end of the key follows the refusal code: code 1 gives 502001 here and code 2 gives
    // 508002 for the attack. The index below shows the general exception_0 instead.
    acceptDialog("exception_502001");
    tap(kBack);
    EXPECT_EQ(screenName(), "SceneMain");

    openCampaigns();
    refuseNext(S_CAMPAIPN_INDEX, 1);
    tap(kIndex);
    acceptDialog("exception_0");
    tap(kBack);

    refuseNext(S_CAMPAIPN_ARMY_INFO, 1);
    tapArmy(103);
    acceptDialog("exception_504001");
    refuseNext(S_CAMPAIPN_ATTACK, 2);
    tap("button_attack");
    expectRequest(C_CAMPAIPN_ATTACK, {{"armyId", 103}});
    acceptDialog("exception_508002");
    EXPECT_EQ(screenName(), "SceneBattleInfo");
}

TEST_F(CampaignJourney, AFirstVictoryConquersTheArmyAndTheLastOpensTheNextCampaign) {
    Player& player = startBefore(110);
    openCampaigns();
    tapArmy(110);
    EXPECT_TRUE(shows("battle_unlimited"));
    tap("button_attack");
    skipToResult("SceneSinglePVE");
    tapOk();
    EXPECT_TRUE(shows(kConquest));
    picture("SceneBattlefield-conquest");
    EXPECT_TRUE(shows(*tables.guideINfo.find(48)->front().content));
    EXPECT_EQ(model.newbie, "");

    // Marks the armies between as beaten on the server, which leaves 120 as the last of campaign
    // 1. Winning there must lead on to campaign 2.
    for (int id = 111; id < 120; ++id) player.beatenArmies.insert(id);
    skip(60'000);
    openArmy(120, 1);
    tap("button_attack");
    passBattle("SceneSinglePVE");
    expectRequest(C_CAMPAIPN, {{"campaignId", 2}});
    // One token of two, because startBefore took away the tokens the player had.
    EXPECT_TRUE(waitFor(_("battle_hero_piece_got", {{"name", "ขุนเขี้ยว"}, {"gotToken", 1}, {"maxToken", 2}})));
}

TEST_F(CampaignJourney, TheGuideAnswersQuestionsAndShowsOthersVictories) {
    startBefore(210);
    openCampaigns();
    tapArmy(210);
    EXPECT_TRUE(shows("image/battlefield/fragment.png"));
    picture("SceneBattleInfo-commander");
    tap("button_strategy");
    expectRequest(C_CAMPAIPN_TACTIC, {{"armyId", 210}});
    const int reports = count("button_view");
    EXPECT_GT(reports, 1U);
    picture("SceneBattleGuide-strategy");
    tap("guide_guide");
    picture("SceneBattleGuide-questions");

    // Cleared here so that the count below covers only the tabs. Reading an answer and returning
    // asks for nothing, while the two visits to the strategy tab ask once each and must not append
    // the reports twice.
    forgetRequests();
    tap("battle_guide_q3");
    EXPECT_TRUE(showsPart("วางขุนพล"));
    picture("SceneBattleGuideQA");
    tap("returnButton");
    EXPECT_TRUE(shows("battle_guide_q5"));
    expectNoRequest(C_CAMPAIPN_TACTIC);
    for (const char* tab : {"guide_strategy", "guide_guide", "guide_strategy"}) tap(tab);
    EXPECT_EQ(allSent(C_CAMPAIPN_TACTIC).size(), 2U);
    EXPECT_EQ(count("button_view"), reports);

    tap("button_view", 0);
    skipToResult("SceneSinglePVE");
    tap("button_replay");
    passBattle("SceneSinglePVE");
    EXPECT_EQ(screenName(), "SceneBattlefield");
    EXPECT_FALSE(shows(kConquest) || shows("guide")) << "somebody else's victory";
}

TEST_F(CampaignJourney, GoldBuysRestMobilityAndFurtherAttacks) {
    Player& player = startBefore(110);
    int gold = player.user.goldCoin;
    // Tells whether gold was spent since the last call and remembers the new amount. With 100
    // before and 99 now it is true, and the next call compares with 99, so it belongs after each
    // purchase.
    const auto hasPaid = [&] { return std::exchange(gold, player.user.goldCoin) > player.user.goldCoin; };
    const auto win = [&] {
        passBattle("SceneSinglePVE");
        tapArmy(107);
    };
    award(world(), player, {standin::Prize::Kind::Blessings, 1});
    // Enough for the three attacks that follow. The fourth then meets an empty store and has to
    // buy mobility first.
    player.user.currMobility = 3;
    openCampaigns();
    tapArmy(107);
    EXPECT_TRUE(shows("battle_100percent"));
    picture("SceneBattleInfo-blessed");
    const std::size_t gear = player.gear.size();
    tap("button_attack");
    win();
    // The blessing made the drop certain, so there is exactly one more piece of gear. It is used
    // up by this battle, and the chance is back to merely possible.
    EXPECT_EQ(player.gear.size(), gear + 1);
    EXPECT_TRUE(shows("battle_possible"));

    picture("SceneBattleInfo-cooldown");
    tap("button_attack");
    // Attacking during the rest offers to end it for gold. Paying does not attack, so the button
    // has to be tapped again.
    acceptDialog(_("user_quick_finish11", {{"gold", 1}}));
    EXPECT_TRUE(hasPaid());
    EXPECT_FALSE(shows("smallQuickButton"));
    tap("button_attack");
    win();
    tap("smallQuickButton");
    tapOk();
    EXPECT_TRUE(hasPaid());
    tap("button_attack");
    win();
    // Longer than the rest after a battle, which therefore ends here without payment.
    skip(31'000);
    EXPECT_FALSE(shows("smallQuickButton"));

    forgetRequests();
    tap("button_attack_anyway");
    acceptDialog(_("user_buy_mobility_confirm2", {{"gold", model[S_MAINCITY_BUILDINGS]["buyMobilityGold"]}}));
    // Buying is the only request; the attack that led to it is not sent along.
    EXPECT_THAT(sentOps(), testing::ElementsAre(C_MAINCITY_BUYMOBILITY));
    EXPECT_TRUE(hasPaid());

    tap("button_attack_anyway");
    // A further attack takes two requests: the first learns the price, and after the player's
    // consent the second attacks with that amount as useGold.
    expectRequest(C_CAMPAIPN_ATTACK_ANYWAY, {{"armyId", 107}});
    acceptDialog(_("battle_attack_anyway", {{"num", 5}}));
    expectRequest(C_CAMPAIPN_ATTACK, {{"armyId", 107}, {"useGold", 5}});
    EXPECT_TRUE(hasPaid());
    EXPECT_EQ(screenName(), "SceneSinglePVE");
}

TEST_F(CampaignJourney, MobilityIsOfferedOnlyAtAKnownPrice) {
    Player& player = startBefore(110);
    player.user.currMobility = 0;
    openCampaigns();
    tapArmy(107);
    // Without a price the first tap only fetches the buildings and opens no dialog. The second tap
    // finds the price in the model and can make the offer.
    model[S_MAINCITY_BUILDINGS].erase("buyMobilityGold");
    forgetRequests();
    tap("button_attack");
    EXPECT_THAT(sentOps(), testing::ElementsAre(C_MAINCITY_BUILDINGS));
    EXPECT_FALSE(shows("user_buy_mobility_confirm2"));
    tap("button_attack");
    acceptDialog(_("user_buy_mobility_confirm2", {{"gold", model[S_MAINCITY_BUILDINGS]["buyMobilityGold"]}}));
    EXPECT_GT(player.user.currMobility, 0);
}

TEST_F(CampaignJourney, AnAttackWhoseReportNeverComesHoldsNoPushedReport) {
    startBefore(110);
    openCampaigns();
    tapArmy(110);
    dropNext(S_BATTLE_GET_REPORT);
    tap("button_attack");
    waitFor("sys_network_data_lose", 20'000);
    acceptDialog("sys_network_data_lose");
    // The attack has given up waiting, so a report pushed now must be fetched and played like any
    // other, not held back for that attack.
    push(S_BATTLE_UPDATA_LIST, {{"report", "T77"}});
    wait(1000);
    expectRequest(C_BATTLE_GET_REPORT, {{"hash", "T77"}});
    EXPECT_EQ(screenName(), "SceneBattlePVP");
}

TEST_F(CampaignJourney, TheLaterTutorialAttacksGoOutEvenAfterTheTutorial) {
    Player& player = startBefore(110);
    // Pairs of the player's step and the step sent along with the attack: 35 sends 40 and 55 sends
    // 61, while 18 sends none, marked by 0.
    const std::pair<int, int> cases[] = {{35, 40}, {55, 61}, {18, 0}};
    for (const auto& [step, next] : cases) {
        player.extend.guideSteps = step;
        replaceNext(S_CAMPAIPN_ARMY_INFO, {{"number", next ? "0" : "-1"}});
        openArmy(103);
        EXPECT_FALSE(shows("guide"));
        // A refused attack starts no battle, so the next case can open the army again.
        refuseNext(S_CAMPAIPN_ATTACK, 1);
        tap(next ? "button_attack_anyway" : "button_attack");
        expectRequest(C_CAMPAIPN_ATTACK,
                      next ? Value{{"armyId", 103}, {"guideSteps", next}} : Value{{"armyId", 103}});
        tapOk();
    }
}

TEST_F(CampaignJourney, TheTutorialStepIsTheOneOfTheUserObjectAtOpening) {
    Player& player = startBefore(110);
    player.extend.guideSteps = 35;
    openArmy(103);
    rewriteNext(S_USER_OBJ, [](const Value& reply) { reply["userExtend"].set("guideSteps", 0); });
    push(S_USER_HAVE_UPDATA);
    wait(300);
    // Makes sure the new user object has arrived before the attack. The request must still carry
    // 40, which follows from the 35 read at opening, not from the present 0.
    ASSERT_EQ(model.getUserExtend()["guideSteps"].toInt(), 0) << "the user object was fetched again";
    refuseNext(S_CAMPAIPN_ATTACK, 1);
    tap("button_attack");
    expectRequest(C_CAMPAIPN_ATTACK, {{"armyId", 103}, {"guideSteps", 40}});
    tapOk();
}

TEST_F(CampaignJourney, ADropThatTheGearTableLacksStillShowsAndOpensNothing) {
    startBefore(110);
    // Static, so the altered copy outlives the screen that may still refer to it.
    static data::Army unknownDrop = *tables.battleArmyTable.find(107);
    unknownDrop.fallEquipId = 2053;
    ASSERT_EQ(tables.gearTypes.find(2053), nullptr);
    open<SceneBattleInfo>(unknownDrop, std::optional<int>{});
    EXPECT_TRUE(find("image/icon/commods/53.jpg"));
    const std::vector<std::string> shown = texts();
    tap("equipIcon");
    EXPECT_EQ(texts(), shown) << "no gear card opens";
}

}  // namespace
}  // namespace kingdoms
