// Whether the areas add up to a game. KINGDOMS_CAREER=100 plays the whole career and prints its pace.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "DiligentPlayer.h"
#include "base/files.h"

namespace kingdoms::standin {
namespace {

using namespace protocol;

constexpr int kUserId = 5000;
/// Far enough to have moved twice, into a country, and to have joined an alliance there.
constexpr int kShortCareer = 23;

/// Plays until `isReached`; false when that takes longer than `limit`.
bool playUntil(DiligentPlayer& player, const World& world, Seconds limit, const auto& isReached) {
    // The limit is measured in the world's time, so a turn has to move the clock or the loop would
    // not end.
    const Seconds end = world.now() + limit;
    while (!isReached() && world.now() < end) player.playTurn();
    // Asked once more, because the last turn may reach the goal while passing the limit.
    return isReached();
}

// Describes where a player stands for a failure message or the printed pace. A 0 means that no
// army or task is left.
std::string standing(DiligentPlayer& player) {
    return fmt::format("level {}, next army {}, next task {}", player.character().level(),
                       player.nextArmy() ? player.nextArmy()->army_id : 0,
                       player.nextTask() ? player.nextTask()->id : 0);
}

/// Whether a task is still open that comes before the one for a city hall of that level or less.
bool hasTasksLeftBelow(DiligentPlayer& player, const World& world, int level) {
    const data::MainTask* next = player.nextTask();
    // Tasks are ordered by id. With task 40 next and a later task 55 that wants a city hall of
    // level 9, the answer for level 10 is true. If the hall task is itself the next one and no
    // later one fits, it is false, as it is when no task is left.
    return next && std::ranges::any_of(world.tables().mainTaskTable, [&](const data::MainTask& task) {
               // Each main task needs a goal in the rules, since the look-up is dereferenced
               // unchecked.
               const Goal& goal = *world.taskRules().mainGoals.find(task.id);
               return task.id > next->id && goal.kind == Goal::Kind::BuildingLevel &&
                      goal.subject == data::BUILDING_CITYHALL && goal.count <= level;
           });
}

bool hasFinishedTheGame(DiligentPlayer& player, const data::Tables& tables) {
    // Comparing the counts is enough, because a beaten army is held once however often it is
    // beaten.
    return !player.nextTask() && player.character().beatenArmies.size() == tables.battleArmyTable.size();
}

/// What the areas show of themselves, and everything that the players own.
Value everythingIn(World& world, DiligentPlayer& player) {
    const int cityId = player.character().user.cityId;
    // One set of parameters serves the whole list of requests, so it joins the fields that
    // different ones need.
    const Value params{{"page", 1}, {"type", 0}, {"cityId", cityId}, {"zoneId", 1}, {"armyId", 121}};
    Value all = Value::object();
    for (const int op : {C_WORLD_GETINFO, C_WORLD_CITY, C_CITY_SILVERORE, C_SUBJECTS_GETINFO, C_GET_ACTIVITY,
                         C_MWARS_GET_INFO, C_BATTLE_GET_LIST, C_ALLIANCE_LIST, C_ALLIANCE_APPLY_LIST,
                         C_ALLANCE_GET_TECHES, C_TASK_LIST, C_TASK_DAILYTASKLIST, C_TASK_HOTTASKLIST,
                         C_TASK_ACTIVITY, C_TURNTABLE_INFO, C_BOX_GET_ALL, C_BILLBOARD_LIST_PLAYER}) {
        // The key contains the op, so a difference after a restart names the request it belongs
        // to.
        all.set(fmt::format("reply {}", op), player.ask(op, params));
    }
    for (const Player* each : world.players()) all.set(fmt::format("player {}", each->id()), toValue(*each));
    return all;
}

TEST(Career, ANewPlayerRisesWithoutAStall) {
    const char* wanted = std::getenv("KINGDOMS_CAREER");
    // Text that is no number gives 0, and any goal up to 6 skips the loop below, leaving just the
    // first check.
    const int goal = wanted ? std::atoi(wanted) : kShortCareer;
    VirtualClock clock;
    World world({}, clock);
    // A reference to the live player, so the conditions below see the level change as turns are
    // played.
    const Player& me = world.addPlayer(kUserId, {});
    DiligentPlayer player(world, clock, kUserId);
    const Seconds start = world.now();

    ASSERT_TRUE(playUntil(player, world, kHour, [&] { return me.level() >= 6; })) << standing(player);
    // Moves one level at a time with three days for each, so a stall is reported at the level
    // where it happens instead of at the end of one long limit.
    while (me.level() < goal) {
        const int level = me.level();
        ASSERT_TRUE(playUntil(player, world, 3 * kDay, [&] { return me.level() > level; }))
            << standing(player);
        // The factor 1.0 keeps the fraction: 36 hours print as day 1.5.
        if (wanted) fmt::print("day {:.1f}: {}\n", 1.0 * (world.now() - start) / kDay, standing(player));
    }
    EXPECT_NE(me.user.allianceId, 0);
    EXPECT_GT(me.extend.taskDailyStar, 0);
    // The rest needs a player at the highest level, so a shorter career ends here.
    if (goal < data::kMaxLevel) return;

    // No hero with status 0 may remain in the list. This gets its own 20 days after tasks and
    // armies are finished.
    const auto hasUnlockedAll = [&] {
        return player.ask(C_HERO_TOKENLIST)["list"]["heros"].find("status", 0).isAbsent();
    };
    EXPECT_TRUE(
        playUntil(player, world, 20 * kDay, [&] { return hasFinishedTheGame(player, world.tables()); }));
    EXPECT_TRUE(playUntil(player, world, 20 * kDay, hasUnlockedAll));
}

TEST(Career, EveryStartLevelCanBePlayedOn) {
    for (const int level : {2, 10, 20, 45}) {
        VirtualClock clock;
        World world({}, clock);
        const Player& me = world.addPlayer(kUserId, {.level = level});
        DiligentPlayer player(world, clock, kUserId);
        EXPECT_TRUE(playUntil(player, world, 2 * kHour, [&] {
            // Asks for at least two levels above the start, and for the tasks that a player of the
            // start level would have behind him. Starting at 10 means reaching 12 within two
            // hours.
            return me.level() > level + 1 && !hasTasksLeftBelow(player, world, level);
        })) << standing(player);
    }
}

TEST(Career, AVeteranFinishesTheGameAndARestartLosesNothing) {
    const files::TemporaryFolder folder;
    const Options options{.dataFolder = folder.path()};
    // Both worlds share this clock, so no time passes between closing the first and opening the
    // second.
    VirtualClock clock;
    Value before;
    {
        // The block destroys the first world before another one opens the same folder. What is to
        // be compared is kept outside it.
        World world(options, clock);
        world.addPlayer(kUserId, {.level = data::kMaxLevel});
        DiligentPlayer player(world, clock, kUserId);
        EXPECT_TRUE(playUntil(player, world, 6 * kHour, [&] {
            return hasFinishedTheGame(player, world.tables());
        })) << standing(player);
        everythingIn(world, player);  // looking opens teams and offers
        before = everythingIn(world, player);
    }
    World world(options, clock);
    // No player is added this time, so the user has to come from the folder.
    DiligentPlayer player(world, clock, kUserId);
    const Value after = everythingIn(world, player);
    // Goes through the fields from before the restart. One that is missing afterwards reads as
    // absent and fails, while an additional one would go unnoticed.
    for (const auto& [name, value] : before.fields()) EXPECT_EQ(after[name], value) << name;
}

}  // namespace
}  // namespace kingdoms::standin
