/*
 * Checks the balance and the reports of the battle simulation directly, without a server or
 * client. Sides are built from players added to a world or from armies and garrisons, then fought
 * one against one or in lanes. Balance tests repeat a pairing and set bounds on the number of
 * wins, while the report test looks at single outcomes.
 */
#include <gtest/gtest.h>

#include "standin/Server.h"
#include "standin/battle/battle.h"

namespace kingdoms::standin {
namespace {

// One win is worth five percent, so a bound of 15 means three quarters.
constexpr int kFights = 20;

class SimulationTest : public testing::Test {
protected:
    // Raises the id on each call, so a side belongs to a fresh player and the first one is 5001.
    // The name is set before the id is used again, and both show the same number.
    Side player(int level, int heroId = 1) {
        const Character character{.name = std::to_string(++lastId_), .level = level, .heroId = heroId};
        return sideOf(tables, world.addPlayer(lastId_, character));
    }
    // The id must exist in the table, because the result of the look-up is dereferenced unchecked.
    const data::Army& army(int id) { return *tables.battleArmyTable.find(id); }

    int wins(const Side& attacker, const Side& defender) {
        int count = 0;
        for (int i = 0; i < kFights; ++i) count += fightSingle(world, attacker, defender).won ? 1 : 0;
        return count;
    }
    int wins(const std::vector<Side>& attackers, const std::vector<Side>& defenders) {
        int count = 0;
        for (int i = 0; i < kFights; ++i) count += fightInLanes(world, attackers, defenders).won ? 1 : 0;
        return count;
    }

    // The order of these three matters: the world is built with the clock, and the tables are a
    // reference into the world.
    VirtualClock clock;
    World world{{}, clock};
    const data::Tables& tables = world.tables();

private:
    int lastId_ = 5000;
};

TEST_F(SimulationTest, EveryNewCharacterBeatsTheFirstThreeArmies) {
    for (int hero = 1; hero <= data::kStartingHeroes; ++hero) {
        const Side side = player(1, hero);
        // No loss is allowed here, unlike in the tests with bounds.
        for (const int id : {101, 102, 103})
            EXPECT_EQ(wins(side, sideOf(tables, army(id))), kFights) << "hero " << hero << ", army " << id;
    }
}

TEST_F(SimulationTest, TheStrongerSideWins) {
    for (const int level : {5, 12, 20, 35, 60, 80}) {
        SCOPED_TRACE(level);
        const Side side = player(level);
        const Side stronger = player(level + 20);
        // At level 20, for example, guards of level 19 must lose at least 15 of 20 fights, and
        // guards of level 40 may lose one at most. Twenty levels more must win 19, and the same
        // gap holds for two against two.
        EXPECT_GE(wins(side, garrison("guards", level - 1)), kFights * 3 / 4);
        EXPECT_LE(wins(side, garrison("guards", level * 2)), 1);
        EXPECT_GE(wins(stronger, side), kFights - 1);
        EXPECT_LE(wins(std::vector{side, side}, std::vector{stronger, stronger}), 1);
    }
}

TEST_F(SimulationTest, ATeamArmyTakesATeam) {
    for (const int id : {121, 318, 521, 1530}) {
        SCOPED_TRACE(id);
        const Side member = player(army(id).level);
        EXPECT_LE(wins(std::vector{member}, troopsOf(army(id))), kFights / 4);
        // The parentheses make as many copies of the member as the army admits. One alone at the
        // army's level may win 5 of 20 fights, the full team must win 19.
        EXPECT_GE(wins(std::vector(army(id).memberLimit(), member), troopsOf(army(id))), kFights - 1);
    }
}

TEST_F(SimulationTest, OnlyAWinnersReportCarriesTheReward) {
    const Side weak = player(2);
    const Side strong = player(40);
    const Reward reward{.exploit = 30, .gearId = 1005, .tokenHero = 6, .tokens = 2};

    const Outcome won = fightSingle(world, strong, weak, reward);
    // Part 2 of a single report lists the records. The last is the result, ending in 1 for the
    // attacker and 2 for the defender, and a reward record of kind 7 stands right before it.
    Value records = world.findReport(won.reportId).at(2);
    EXPECT_EQ(records.at(records.size() - 2).dump(), "[7,30,1005,0,0,6,2]");
    // The beaten side's losses equal its full hp.
    EXPECT_EQ(records.at(records.size() - 1), Value::array({6, won.attackerLosses, weak.hp(), 1}));

    records = world.findReport(fightSingle(world, weak, strong, reward).reportId).at(2);
    // The same reward was offered, but the attacker lost, so no record of kind 7 is there.
    EXPECT_NE(records.at(records.size() - 2).at(0), 7);
    EXPECT_EQ(records.at(records.size() - 1).at(3), 2);

    const Outcome lanes = fightInLanes(world, {strong}, {weak, weak}, {.exploit = 30, .silver = 500});
    // A fight in lanes has an id starting with T and keeps its reward in part 4, with the silver
    // last. Both defenders fall, so their losses are twice the hp of one.
    EXPECT_EQ(lanes.reportId.front(), 'T');
    EXPECT_EQ(lanes.defenderLosses, 2 * weak.hp());
    EXPECT_EQ(world.findReport(lanes.reportId).at(4).dump(), "[0,30,0,0,0,0,500]");
    // A side without troops loses, whichever side it is.
    EXPECT_TRUE(fightInLanes(world, {weak}, {}).won);
    EXPECT_FALSE(fightInLanes(world, {}, {weak}).won);
}

}  // namespace
}  // namespace kingdoms::standin
