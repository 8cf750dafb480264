/*
 * Checks what requests about heroes, gear, boxes and cooldowns answer when they are refused, which
 * ids they accept, and what passing time does to training and waiting gear. The tests set the
 * player's fields directly to reach a situation, then send requests through the fixture and
 * compare the ret codes and the player's record.
 */
#include <limits>

#include "standin/areas/GearArea.h"
#include "standin/areas/tasks/BoxesArea.h"
#include "standin/rules.h"
#include "support/RulesTest.h"

namespace kingdoms::standin {
namespace {

using namespace protocol;

class HeroRulesTest : public RulesTest {};

TEST_F(HeroRulesTest, ARefusalCostsAndChangesNothing) {
    // With all three purses empty, a request that has a price has nothing to pay with.
    player.user.currSilver = player.user.goldCoin = player.user.exploit = 0;
    const int hero = player.heroes[0].id;
    const int worn = player.gear[0].id;
    const struct {
        int op;
        Value params;
        int ret;
    } cases[] = {
        {C_TRAIN_TRAINING, {{"heroId", hero}, {"mode", 2}}, 4},
        {C_TRAIN_TRAINING, {{"heroId", hero}, {"mode", 8}}, 6},
        {C_TRAIN_LEAGCY, {{"heroId", hero}, {"type", 2}}, 2},
        {C_HERO_ADDTEAM, Value::object(), 2},
        {C_FOSTER_FOSTER, {{"heroId", hero}, {"type", 9}}, 2},
        {C_FOSTER_CHANGE, {{"heroId", hero}}, 2},
        {C_RECRUIT_RECRUIT, {{"heroId", 52}}, 3},
        {C_HERO_SET_TEAM, {{"formationId", 101}, {"position", 10}, {"heroId", hero}}, 2},
        {C_HERO_SET_DEF, {{"formationId", 102}}, 2},
        {C_RESEARCH_UPGRADE, {{"typeId", 214}}, 4},
        {C_EQUIP_STRENGTHEN, {{"id", worn}, {"useGold", true}}, 6},
        {C_EQUIP_SELL, {{"id", worn}}, 2},
        {C_EQUIP_ARMORY_BUY, {{"id", 1208}}, 1},
        {C_EQUIP_EMPORIUM_BUY, {{"id", 1208}}, 3},
        {C_EQUIP_DELEGATE, {{"type", 3}, {"level", 4}}, 1},
    };
    // Taken anew at each call, so it shows the present state. Only these four parts are compared;
    // cooldowns, for example, are not among them.
    const auto possessions = [&] {
        return Value::array(
            {toValue(player.user), toValue(player.heroes), toValue(player.gear), toValue(player.formations)});
    };
    const Value before = possessions();
    for (const auto& refused : cases) {
        EXPECT_EQ(client.ask(refused.op, refused.params)["ret"].asInt(), refused.ret) << refused.op;
        // Compared after each request and not once at the end, so a failure names the op that made
        // the change.
        EXPECT_EQ(possessions(), before) << refused.op;
    }
}

// Each record is named by its own id, never by its row's or its kind's, and no id overflows an offset.
TEST_F(HeroRulesTest, ARecordAnswersToItsOwnIdAlone) {
    // A warehouse exactly as large as its contents has no room, so the gear added next has to wait
    // outside it.
    player.extend.warehouseSize = storedGear(player);
    const int waiting = addGear(server.world(), player, *server.world().tables().gearTypes.find(1001)).id;
    player.user.goldCoin = 100;
    ASSERT_EQ(ret(C_BOX_BUY, {{"treasureboxid", BoxesArea::kindId(1)}, {"num", 1}}), 0);
    // Too large for a 32-bit int, while the lowest int would overflow as soon as an offset were
    // subtracted from it.
    const Value huge = "99999999999";
    const Value lowest = std::numeric_limits<int>::min();
    const struct {
        int op;
        Value params;
        int ret;
    } cases[] = {
        {C_EQUIP_RECEIVE, {{"id", waiting}}, 1},
        {C_EQUIP_RECEIVE, {{"id", huge}}, 1},
        {C_EQUIP_RECEIVE, {{"id", lowest}}, 1},
        {C_EQUIP_RECEIVE, {{"id", GearArea::entryId(waiting)}}, 3},  // the warehouse is full
        {C_TASK_COMPLETE, {{"taskId", 100001}}, 1},
        {C_TASK_COMPLETE, {{"taskId", lowest}}, 1},
        {C_BOX_OPEN, {{"id", BoxesArea::kindId(1)}}, 1},
        {C_BOX_OPEN, {{"id", lowest}}, 1},
        {C_BOX_OPEN, {{"id", BoxesArea::recordId(1)}}, 0},
        {C_MAINCITY_ENDCD_COSTS, {{"id", lowest}}, 1},
        {C_MAINCITY_ENDCD_COSTS, {{"id", player.legacyTimerValue()["id"]}}, 2},  // known, but idle
    };
    for (const auto& request : cases)
        EXPECT_EQ(ret(request.op, request.params), request.ret) << request.params;
}

TEST_F(HeroRulesTest, TheClockEndsTrainingAtThePlayersLevelAndTakesUncollectedGear) {
    client.ask(C_TRAIN_TRAINING, {{"heroId", player.heroes[0].id}, {"mode", 4}});
    player.extend.warehouseSize = storedGear(player);
    const int waiting = addGear(server.world(), player, *server.world().tables().gearTypes.find(1001)).id;
    // One second short of a day both are still there; two more seconds lead just past it, so the
    // limit is pinned to the day.
    pass(kDay - 1);
    EXPECT_EQ(player.heroesInTraining(), 1);
    EXPECT_TRUE(player.findGear(waiting));
    pass(2);
    EXPECT_EQ(player.heroesInTraining(), 0);
    EXPECT_EQ(player.heroes[0].level, 30);
    EXPECT_FALSE(player.findGear(waiting));
}

}  // namespace
}  // namespace kingdoms::standin
