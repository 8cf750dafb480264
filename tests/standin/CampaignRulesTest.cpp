/*
 * Checks campaign attacks and team battles by their ret codes and by what they do to the player's
 * record. Single attacks go through the player's own client, and team tests add a second player
 * with a client of his own. Time moves just when a test passes it, so refreshes and automatic
 * starts happen at chosen moments.
 */
#include "standin/areas/battle/teams.h"
#include "support/RulesTest.h"

namespace kingdoms::standin {
namespace {

using namespace protocol;

class CampaignRulesTest : public RulesTest {
protected:
    // The defaults describe a team that is open to anyone and does not start by itself.
    static Value founding(int armyId, int limitType = 0, int autoStart = 0) {
        return {{"armyId", armyId}, {"limitType", limitType}, {"autoStart", autoStart}, {"limitLevel", 0}};
    }
};

TEST_F(CampaignRulesTest, ARefusalCostsNothing) {
    // Asking for the group information of army 521 must already show a team, which the player has
    // not joined.
    const int strongTeam =
        client.ask(C_BATTLE_GET_GROUP_INFO, {{"armyId", 521}})["teams"].at(0)["id"].asInt();
    const struct {
        int op;
        Value params;
        int ret;
    } cases[] = {
        {C_CAMPAIPN, {{"campaignId", 5}}, 1},
        {C_CAMPAIPN_ATTACK, {{"armyId", 121}}, 1},
        {C_CAMPAIPN_ATTACK, {{"armyId", 317}}, 2},
        {C_CAMPAIPN_ATTACK, {{"armyId", 501}}, 2},
        {C_BATTLE_CREA_TEAM, founding(101), 1},
        {C_BATTLE_CREA_TEAM, founding(318), 4},
        {C_BATTLE_CREA_TEAM, founding(121, 3), 6},
        {C_BATTLE_CREA_TEAM, founding(121, 2), 7},
        {C_BATTLE_JOIN_TEAM, {{"teamId", strongTeam}}, 6},
        {C_BATTLE_ATTACK_CROPS, {{"teamId", strongTeam}}, 1},
        {C_BATTLE_EMPLOY, {{"armyId", 521}}, 1},
        {C_BATTLE_AREA_INSPIRE, {{"useGold", true}}, 1},
    };
    // Taken after that query, so a change made by asking is not blamed on a refused request. The
    // comparison runs after each case and names the op.
    const UserRecord before = player.user;
    for (const auto& refused : cases) {
        EXPECT_EQ(ret(refused.op, refused.params), refused.ret) << refused.op;
        EXPECT_EQ(player.user, before) << refused.op;
    }
}

TEST_F(CampaignRulesTest, AnExtraAttackCostsTheServersPriceUntilTheElitesRally) {
    const Value elite{{"armyId", 103}};
    // Waits for the next refresh first, so that none falls between the attacks and gives back some
    // of the three.
    pass(client.ask(C_CAMPAIPN, {{"campaignId", 1}})["nextRefresh"].asLong() - server.world().now());
    for (int attack = 0; attack < 3; ++attack) {
        EXPECT_EQ(ret(C_CAMPAIPN_ATTACK, elite), 0);
        pass(kMinute);
    }
    // Three attacks are used up, so the fourth is refused with 5.
    EXPECT_EQ(ret(C_CAMPAIPN_ATTACK, elite), 5);
    const int gold = player.user.goldCoin;
    // The amount in the request is not used: -100 is sent, and the player still pays 5 gold.
    EXPECT_EQ(ret(C_CAMPAIPN_ATTACK, {{"armyId", 103}, {"useGold", -100}}), 0);
    EXPECT_EQ(player.user.goldCoin, gold - 5);
    // Half an hour later the army again offers three attacks.
    pass(30 * kMinute);
    EXPECT_EQ(client.ask(C_CAMPAIPN_ARMY_INFO, elite)["number"].asInt(), 3);
}

TEST_F(CampaignRulesTest, OnlyTheCaptainCommandsAndAFullTeamStartsByItself) {
    Player& mate = server.createPlayer({"mate@example.com", "secret123", {.name = "สหาย", .level = 30}});
    WireClient other{server};
    other.login(mate.id(), {"mate@example.com", "secret123"});
    // The last argument asks for an automatic start.
    ASSERT_EQ(ret(C_BATTLE_CREA_TEAM, founding(121, 0, 1)), 0);
    const Value team{{"teamId", teamOf(server.world(), player)->id}};
    // Even the captain cannot start with a team this small, which gives 2. A plain member who
    // tries gets 1, as he does for removing the captain.
    EXPECT_EQ(ret(C_BATTLE_ATTACK_CROPS, team), 2);
    EXPECT_EQ(other.ask(C_BATTLE_JOIN_TEAM, team)["ret"].asInt(), 0);
    EXPECT_EQ(other.ask(C_BATTLE_QUIT_TEAM, {{"userId", player.id()}})["ret"].asInt(), 1);
    EXPECT_EQ(other.ask(C_BATTLE_ATTACK_CROPS, team)["ret"].asInt(), 1);

    // No start is ordered. Two steps of ten seconds are enough for the team to fight and dissolve,
    // and the win counts for both players.
    for (int move = 0; move < 2; ++move) pass(10);
    EXPECT_FALSE(teamOf(server.world(), player));
    EXPECT_TRUE(player.beatenArmies.contains(121) && mate.beatenArmies.contains(121));
}

}  // namespace
}  // namespace kingdoms::standin
