/*
 * Checks the alliance rules by sending requests as a player and comparing the ret code of the
 * answers. Tests either apply and found through requests or put the player straight into an
 * alliance that the world already holds. Refused requests are run as tables, after which the
 * player's record must equal the one from before.
 */
#include "standin/areas/alliance/allianceRules.h"
#include "support/RulesTest.h"

namespace kingdoms::standin {
namespace {

using namespace protocol;

class AllianceRulesTest : public RulesTest {
protected:
    struct Refusal {
        int op;
        Value params;
        int ret;
    };

    // The record is compared once, after the whole list, so a difference does not tell which
    // request caused it. Cases run in order against the same player.
    void expectRefusals(std::initializer_list<Refusal> cases) {
        const UserRecord before = player.user;
        for (const auto& [op, params, code] : cases) EXPECT_EQ(ret(op, params), code) << op << ' ' << params;
        EXPECT_TRUE(player.user == before);
    }

    static Value founding(const std::string& name, const std::string& motto = "x", int badgeId = 1) {
        return {{"name", name}, {"declaration", motto}, {"badgeId", badgeId}};
    }

    // Refers into the world's map, which must hold at least one alliance when the fixture is
    // built.
    Alliance& simulated = server.world().state<Alliances>().byId.begin()->second;
    const Value none = Value::object();
};

TEST_F(AllianceRulesTest, FoundingAndApplyingAreChecked) {
    // One point short of the 100 needed. The invalid names, mottos and badges below still answer
    // with their own codes, so those checks come before the price, and a valid founding gets 4.
    player.user.exploit = 99;
    // This application must succeed first: it makes the repeated one answer 3 and gives the later
    // founding something to withdraw.
    ASSERT_EQ(ret(C_ALLIANCE_APPLY, {{"allianceId", simulated.id}}), 0);
    expectRefusals({
        {C_ALLIANCE_FOUND, founding(std::string(17, 'n')), 1},
        {C_ALLIANCE_FOUND, founding(simulated.name), 2},
        {C_ALLIANCE_FOUND, founding("n"), 4},
        {C_ALLIANCE_FOUND, founding("n", ""), 6},
        {C_ALLIANCE_FOUND, founding("n", "x", 25), 7},
        {C_ALLIANCE_APPLY, {{"allianceId", -1}}, 1},
        {C_ALLIANCE_APPLY, {{"allianceId", simulated.id}}, 3},
    });

    player.user.exploit = 100;
    ASSERT_EQ(ret(C_ALLIANCE_FOUND, founding("n")), 0);
    const int own = player.user.allianceId;
    // Leaves time in which the earlier application could have been answered. The membership must
    // not change.
    pass(20);
    EXPECT_EQ(player.user.allianceId, own) << "founding withdraws the application";
    EXPECT_EQ(client.ask(C_ALLIANCE_APPLY_LIST)["allianceApplyList"].size(), 1);
    // The founder leads the new alliance and can neither quit it nor kick himself.
    expectRefusals(
        {{C_ALLANCE_QUIT, none, 2}, {C_ALLIANCE_KICK_USER, {{"userId", Value::array({player.id()})}}, 3}});
}

TEST_F(AllianceRulesTest, APlainMemberHasNoRights) {
    // Joins directly, without an application, so that the player is a member with no post.
    joinAlliance(player, simulated);
    // With no gold the badge upgrade answers 3, while the orders reserved to others answer 2. A
    // negative donation is refused too.
    player.user.goldCoin = 0;
    expectRefusals({
        {C_AllIANCE_CHANGE_INFO, {{"declaration", "x"}}, 2},
        {C_ALLIANCE_CHANGE_BADGE, {{"badgeId", 1}}, 2},
        {C_ALLIANCE_UPGRADE_BADGE, none, 3},
        {C_ALLIANCE_TRAN_CHIEF, {{"transferToName", player.user.name}}, 2},
        {C_ALLIANCE_KICK_USER, {{"userId", Value::array({simulated.leaderId})}}, 2},
        {C_ALLIANCE_REMOVE, none, 2},
        {C_ALLIANCE_ALLOW_ALLIANCE, {{"userId", 1}}, 2},
        {C_ALLANCE_REJECT, {{"userId", 1}}, 2},
        {C_ALLANCE_DEF_TECH, {{"techId", 2}}, 2},
        {C_ALLIANCE_PROMOTE, none, 3},
        {C_ALLIANCE_UPGRADETECH, {{"typeId", 1}, {"contribute", -5}}, 2},
        {C_ALLIANCE_UPGRADETECH, {{"typeId", 10}, {"contribute", 5}}, 7},
    });
}

TEST_F(AllianceRulesTest, DonationsEarnAPostAndAreCappedEachDay) {
    joinAlliance(player, simulated);
    player.user.currSilver = 20'000;
    const auto donate = [this](int silver) {
        return ret(C_ALLIANCE_UPGRADETECH, {{"typeId", 1}, {"contribute", silver}});
    };
    // The post needs 1,000 silver in donations: 999 is refused, and one more is enough.
    EXPECT_EQ(donate(999), 0);
    EXPECT_EQ(ret(C_ALLIANCE_PROMOTE), 3);
    EXPECT_EQ(donate(1), 0);
    EXPECT_EQ(ret(C_ALLIANCE_PROMOTE), 0);
    // 14,001 on top of 1,000 would make 15,001 for the day. The player still has 19,000, so it is
    // the daily limit that refuses, and the same sum passes a day later.
    EXPECT_EQ(donate(14'001), 5);
    pass(kDay);
    EXPECT_EQ(donate(14'001), 0);
}

}  // namespace
}  // namespace kingdoms::standin
