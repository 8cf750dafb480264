/*
 * Holds the shipped tables and the task rules loaded beside them to each other, so that an edit to
 * one that breaks the other fails here. The fixture loads both from the assets folder for its
 * tests, which look rules up by the ids of table rows. The last test works on a damaged copy of
 * the data instead and expects loading to throw.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/StartupError.h"
#include "base/files.h"
#include "base/strings.h"
#include "standin/tableRules.h"

namespace kingdoms::standin {
namespace {

class TableRulesTest : public testing::Test {
protected:
    const data::Tables t = data::Tables::load(files::assetsFolder());
    const TaskRules rules = TaskRules::load(files::assetsFolder() / "data");
};

TEST_F(TableRulesTest, EveryTaskHasARuleThatLeadsToARow) {
    for (const data::MainTask& task : t.mainTaskTable) {
        using enum Goal::Kind;
        const Goal* goal = rules.mainGoals.find(task.id);
        ASSERT_TRUE(goal) << task.id;
        // Each check reads as "if the goal is of this kind, its row exists". A building goal of
        // level 5 looks up row 4, the upgrade that leads from 4 to 5.
        EXPECT_TRUE(goal->kind != BuildingLevel || t.buildingUpgrade(goal->subject, goal->count - 1))
            << task.id;
        EXPECT_TRUE(goal->kind != ArmyBeaten || t.battleArmyTable.find(goal->subject)) << task.id;
        EXPECT_TRUE(goal->kind != ResearchLevel || t.techLevel(goal->subject, goal->count)) << task.id;
    }
    for (const data::DailyTask& task : t.dailyTaskTable) EXPECT_TRUE(rules.daily.find(task.id)) << task.id;
    for (const data::Event& event : t.eventTable) {
        EXPECT_GT(rules.events.find(event.id)->pointsPerDeed, 0) << event.id;
    }
    // With a rule found for each task above, equal sizes also rule out leftover rules whose task
    // is gone, as long as task ids are unique.
    EXPECT_EQ(rules.mainGoals.size(), t.mainTaskTable.size());
    EXPECT_EQ(rules.daily.size(), t.dailyTaskTable.size());
}

TEST_F(TableRulesTest, TokensComeFromTheArmiesThatTheirHeroLeads) {
    std::set<int> heroesWithTokenSource;
    for (const data::Army& army : t.battleArmyTable) {
        if (!army.leaderVator()) continue;
        const data::HeroType* leader = leaderOf(t, army);
        ASSERT_TRUE(leader) << army.army_id;
        heroesWithTokenSource.insert(leader->id);
    }
    for (const data::HeroType& hero : t.herosAvator) {
        // Works in both directions: a hero who needs tokens must lead some army, and a hero who
        // leads one must need tokens.
        EXPECT_EQ(hero.needToken > 0, heroesWithTokenSource.contains(hero.id)) << hero.id;
    }
}

TEST_F(TableRulesTest, ReputeReachesTheHighestRankBelowIt) {
    // The two values sit on either side of a threshold: 38000 itself already counts for rank 14.
    EXPECT_EQ(forRepute(t.modelNobility, 37999).id, 13);
    EXPECT_EQ(forRepute(t.modelNobility, 38000).id, 14);
}

TEST(BadRuleTest, StopsStartUpNamingTheFileAndTheRow) {
    const files::TemporaryFolder data;
    copy(canonical(files::assetsFolder() / "data"), data.path(), std::filesystem::copy_options::recursive);
    const auto file = data.path() / "events.json";
    // The quotes belong to the search text, so a longer word that merely contains levy stays as it
    // is.
    files::writeAtomically(file, replaceAll(files::read(file).value(), R"("levy")", R"("nap")"));
    EXPECT_THAT(
        [&] { TaskRules::load(data.path()); },
        testing::ThrowsMessage<StartupError>(testing::HasSubstr(R"(events.json, row 3: "nap" is unknown)")));
}

}  // namespace
}  // namespace kingdoms::standin
