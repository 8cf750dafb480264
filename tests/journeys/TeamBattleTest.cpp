#include "scenes/battle/teams/SceneBattleTeamInfo.h"
#include "standin/areas/battle/teams.h"
#include "support/BattlesJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;
using standin::Player;

/// A team of five fights it.
constexpr int kArmy = 318;
constexpr const char* kLobbyButton = "lobbyButton";

class TeamBattleJourney : public BattlesJourney {
protected:
    TeamBattleJourney() : player(createPlayer({.character = {.level = 40}})) {
        // An army's number without its last two digits is its campaign: 318 / 100 = 3. It is set
        // before the login, so that the client starts out with it.
        player.extend.lastCampaign = kArmy / 100;
        logIn();
    }

    void openArmy() { open<SceneBattleTeamInfo>(*tables.battleArmyTable.find(kArmy)); }
    void found() {
        openArmy();
        tap("battle_found");
        tapOk();
    }
    // Looked up anew at each call, since founding, joining and disbanding change the team. The
    // player must be in one, as the result is dereferenced at once.
    standin::Team& team() { return *teamOf(world(), player); }
    void waitForMembers(int size) {
        // Gives up after 60 steps without failing, so a team that stays too small shows in the
        // checks that follow. The final wait leaves the client time to draw the last joiner.
        for (int seconds = 0; seconds < 60 && team().size() < size; ++seconds) skip(1000, 250);
        wait(400);
    }

    Player& player;
};

TEST_F(TeamBattleJourney, ACaptainFoundsFillsAndLeadsATeam) {
    openCampaigns();
    tapArmy(kArmy);
    expectRequest(C_CAMPAIPN_ARMY_INFO, {{"armyId", kArmy}});
    expectRequest(C_BATTLE_GET_GROUP_INFO, {{"armyId", kArmy}});
    EXPECT_TRUE(shows("3 - 5 " + _("battle_game_player")));
    picture("SceneBattleTeamInfo");

    tap("battle_found");
    // A level of 1000 and an empty field are both turned down by a dialog before a request goes
    // out.
    for (const char* level : {"1000", ""}) {
        fill(0, level);
        tapOk();
        acceptDialog("battle_input_illegal");
    }
    expectNoRequest(C_BATTLE_CREA_TEAM);
    fill(0, "12");
    tap("battle_team_foundLimit1");
    picture("SceneBattleTeamFound");
    tapOk();
    expectRequest(C_BATTLE_CREA_TEAM,
                  {{"armyId", kArmy}, {"limitType", 1}, {"autoStart", 0}, {"limitLevel", 12}});
    expectRequest(C_BATTLE_GET_LIST, {{"armyId", kArmy}});
    EXPECT_TRUE(shows(player.user.name + " (Lv.40)"));
    EXPECT_FALSE(shows("X"));

    waitForMembers(2);
    // The rewrite puts the number 0 where the server sends text, and it serves one reply. The
    // first push therefore shows no X; the second brings the untouched list, and the X can be
    // tapped.
    rewriteNext(S_BATTLE_GET_LIST, [](const Value& reply) {
        for (const Value& row : reply["teams"].items()) {
            for (const Value& member : row["members"].items()) member.set("isNpc", 0);
        }
    });
    push(S_BATTLE_UPDATA_LIST);
    wait(500);
    EXPECT_FALSE(shows("X")) << "only the text \"0\" marks a player";
    push(S_BATTLE_UPDATA_LIST);
    wait(500);
    // Read before the tap, which takes this member out of the team.
    const int joiner = team().members[1].userId;
    tap("X");
    expectRequest(C_BATTLE_QUIT_TEAM, {{"userId", joiner}});
    EXPECT_FALSE(shows("X"));

    const int gold = player.user.goldCoin;
    tap("button_employ");
    acceptDialog(_("exception_450005", {{"needGold", 20}}));
    expectRequest(C_BATTLE_EMPLOY, {{"armyId", kArmy}});
    EXPECT_TRUE(shows(std::to_string(gold - 20)));
    EXPECT_FALSE(shows("X")) << "a mercenary cannot be sent away";
    // Captain and mercenary make two, short of the three that the army asks for, so the button
    // offers another hire for 20 gold instead of sending the attack.
    tap("button_attack");
    expectNoRequest(C_BATTLE_ATTACK_CROPS);
    acceptDialog(_("employ_text", {{"needGold", 20}}));

    waitForMembers(5);
    picture("SceneBattleTeamAttack-captain");
    // The earlier hire asked for the price too, so the log is cleared first. With five members the
    // team is full, and the tap must ask nothing.
    forgetRequests();
    tap("button_employ");
    expectNoRequest(C_BATTLE_GET_EMPLOY_GOLD);
    // The team is named as the reply names it, not as its row does.
    const std::string teamId = std::to_string(team().id);
    rewriteNext(S_BATTLE_GET_LIST, [&](const Value& reply) { reply.set("myTeamId", teamId); });
    push(S_BATTLE_UPDATA_LIST);
    wait(500);
    tap("button_attack");
    expectRequest(C_BATTLE_ATTACK_CROPS, {{"teamId", teamId}});
    skipToResult("SceneBattlePVP");
    tap("button_replay");
    passBattle("SceneBattlePVP");
    EXPECT_EQ(screenName(), "SceneBattlefield");
    EXPECT_TRUE(player.beatenArmies.contains(kArmy));

    // The order cooldown still runs, so the first OK leads to an offer to end it for 1 gold. The
    // OK further down then founds the team.
    found();
    acceptDialog(_("user_quick_finish11", {{"gold", 1}}));
    tap("battle_auto_begin");
    tapOk();
    expectRequest(C_BATTLE_CREA_TEAM,
                  {{"armyId", kArmy}, {"limitType", 0}, {"autoStart", 1}, {"limitLevel", 0}});
    tap("button_disband");
    expectRequest(C_BATTLE_DISBAND_TEAM);
    EXPECT_EQ(screenName(), "SceneBattleTeamInfo");
}

TEST_F(TeamBattleJourney, AMemberJoinsLeavesAndIsCalledToBattleFromTheMap) {
    openArmy();
    tap("battle_join");
    EXPECT_EQ(count("teamRow"), 4);
    picture("SceneBattleTeamJoin");
    // The row reading 2/5 has two of five members. `team()` is called after the tap, when the
    // player belongs to it.
    tap("2/5");
    expectRequest(C_BATTLE_JOIN_TEAM, {{"teamId", team().id}});
    EXPECT_EQ(screenName(), "SceneBattleTeamAttack");
    waitForMembers(4);
    picture("SceneBattleTeamAttack-member");
    EXPECT_EQ(count("button_exit"), 1) << "after a reload";
    EXPECT_FALSE(shows("X") || shows("button_attack"));
    tap("button_exit");
    expectRequest(C_BATTLE_QUIT_TEAM);
    EXPECT_EQ(screenName(), "SceneBattleTeamInfo");

    tap("returnButton");
    tap(kLobbyButton);
    expectRequest(C_BATTLE_GET_TEAMLIST);
    EXPECT_TRUE(showsPart("   VS   ทัพใหญ่ชาวไพร"));
    EXPECT_FALSE(shows("battle_team_nofound"));
    picture("SceneTeamJoin");
    tap("3/5");
    expectRequest(C_BATTLE_GET_LIST, {{"armyId", kArmy}});
    tap("returnButton");
    EXPECT_EQ(screenName(), "SceneBattlefield");
    // Leaving the lobby is not leaving the team: it fills up while the player looks at the map,
    // and the battle has to open there by itself, fetching its report once.
    skip(18'000, 250);
    passBattle("SceneBattlePVP");
    EXPECT_EQ(allSent(C_BATTLE_GET_REPORT).size(), 1U);
    EXPECT_EQ(screenName(), "SceneBattlefield");
}

TEST_F(TeamBattleJourney, EveryRoadLeadsAMemberToTheLobby) {
    found();
    // A level out of reach keeps others from joining, so the captain stays alone while the ways
    // into the lobby are tried.
    team().limitLevel = 999;
    // `findAnywhere` also looks beyond the top screen, so this shows that nothing of the earlier
    // screens is left beneath the lobby. It ends by going back, ready for the next way in.
    const auto expectLobbyAlone = [this] {
        settle();
        EXPECT_EQ(screenName(), "SceneBattleTeamAttack");
        EXPECT_TRUE(shows("button_disband"));
        EXPECT_FALSE(findAnywhere("topBar") || findAnywhere("battle_found") ||
                     findAnywhere("battle_team_list"));
        tap("returnButton");
    };
    tap("returnButton");
    forgetRequests();
    tapArmy(kArmy);
    EXPECT_EQ(allSent(C_BATTLE_UPDATA_LIST).size(), 1U);
    expectLobbyAlone();
    tap(kLobbyButton);
    expectLobbyAlone();
    tapArmy(317);
    tap("button_attack");
    acceptDialog("exception_508008");
    expectLobbyAlone();
}

TEST_F(TeamBattleJourney, ALateReloadDoesNotTakeThePlaceOfTheBattle) {
    found();
    waitForMembers(4);
    // The reload that follows the removal is answered when the battle has dissolved the team.
    whileLagging([this] {
        // Removing one of four leaves three, the fewest that army 318 allows, so the attack can
        // follow at once.
        tap("X");
        tap("button_attack");
    });
    EXPECT_EQ(screenName(), "SceneBattlePVP");
}

TEST_F(TeamBattleJourney, TheListsBearWithTeamsTheyCannotPlace) {
    // Team 7 names an army that cannot be placed, so the one join button belongs to team 8, whose
    // army id is text. Its braces look like placeholders: "{userCountry}" has to appear as written
    // and not be filled in.
    const Value teams = Value::parse(R"([{"id": 7, "armyId": 9999, "members": []},
        {"id": 8, "armyId": "521", "captainName": "{userLevel}", "userLevel": 5, "countryId": 2,
         "allianceName": "{userCountry}", "members": [{}, {}, {}]}])")
                            .value();
    // Neither id may lead to a lobby: team 7 has the unknown army, and 99 is not in the list.
    for (const int myTeamId : {7, 99}) {
        replaceNext(S_BATTLE_GET_TEAMLIST, {{"myTeamId", myTeamId}, {"teams", teams}});
        tap(kLobbyButton);
        EXPECT_EQ(screenName(), "SceneTeamJoin");
        EXPECT_EQ(count("joinButton"), 1);
        EXPECT_TRUE(showsPart(tables.countrys.find(2)->name + ",【{userCountry}】"));
        tap("returnButton");
    }

    replaceNext(S_BATTLE_GET_TEAMLIST, {{"myTeamId", 0}, {"teams", teams}});
    tap(kLobbyButton);
    world().startCooldown(player.cooldown(data::COOLDOWN_ORDER), 30);
    refuseNext(S_BATTLE_JOIN_TEAM, 5);
    tap("3/8");
    acceptDialog(_("user_quick_finish11", {{"gold", 1}}));

    // This reply has no list of teams, which must count as an empty one.
    replaceNext(S_BATTLE_GET_TEAMLIST, {{"myTeamId", 0}});
    push(S_BATTLE_UPDATA_LIST);
    EXPECT_TRUE(waitFor("battle_team_nofound"));
    picture("SceneTeamJoin-empty");
}

TEST_F(TeamBattleJourney, RefusalsLeaveTheButtonsWorking) {
    refuseNext(S_BATTLE_GET_GROUP_INFO, 1);
    openArmy();
    acceptDialog("exception_406001");
    tap("battle_join");
    // After the refusal the four rows stand there without a join button, until the push makes the
    // client load the teams.
    EXPECT_EQ(count("teamRow"), 4);
    EXPECT_FALSE(shows("joinButton"));
    push(S_BATTLE_UPDATA_LIST);
    waitFor("2/5");
    world().startCooldown(player.cooldown(data::COOLDOWN_ORDER), 5);
    tap("2/5");
    acceptDialog("exception_410005");

    // Outlasts the cooldown of 5 seconds, so that the founding goes through.
    skip(6000);
    found();
    for (const int ret : {2, 5}) {
        refuseNext(S_BATTLE_GET_EMPLOY_GOLD, ret);
        tap("button_employ");
        EXPECT_FALSE(find("image/button/okButton.png")) << "a refused hire price opens nothing, ret " << ret;
    }
    EXPECT_TRUE(shows("button_disband"));
}

}  // namespace
}  // namespace kingdoms
