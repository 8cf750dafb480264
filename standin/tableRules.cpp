/*
 * Turns the rows of three JSON files into task rules, and searches the loaded tables for an army's
 * leader and for the rank that some repute reaches. Loading translates the words in a row into
 * enum values through fixed name lists, and a word that is not listed fails the row. The two
 * searches run through a table in order and return pointers or references into it, so the tables
 * must outlive the results.
 */
#include "standin/tableRules.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "data/load/Row.h"

namespace kingdoms::standin {
namespace {

using data::Row;

template <class Enum>
using Named = std::pair<std::string_view, Enum>;

// The spellings are those the data files must use. A new Deed needs an entry here before a row can
// name it.
constexpr Named<Deed> kDeeds[] = {
    {"upgradeBuilding", Deed::UpgradeBuilding},
    {"levy", Deed::Levy},
    {"collectSalary", Deed::CollectSalary},
    {"migrate", Deed::Migrate},
    {"trainHero", Deed::TrainHero},
    {"fosterHero", Deed::FosterHero},
    {"recruitHero", Deed::RecruitHero},
    {"placeHero", Deed::PlaceHero},
    {"research", Deed::Research},
    {"buyGear", Deed::BuyGear},
    {"wearGear", Deed::WearGear},
    {"strengthenGear", Deed::StrengthenGear},
    {"sendScout", Deed::SendScout},
    {"winCampaignBattle", Deed::WinCampaignBattle},
    {"fightTeamBattle", Deed::FightTeamBattle},
    {"attackPlayer", Deed::AttackPlayer},
    {"occupyMine", Deed::OccupyMine},
    {"digMine", Deed::DigMine},
    {"invest", Deed::Invest},
    {"trade", Deed::Trade},
    {"harvest", Deed::Harvest},
    {"joinAlliance", Deed::JoinAlliance},
    {"donate", Deed::Donate},
    {"chat", Deed::Chat},
    {"spinWheel", Deed::SpinWheel},
};

// Kind::Deeds has no entry, because goal() chooses it by the presence of a "deed" field.
constexpr Named<Goal::Kind> kGoalKinds[] = {
    {"buildingLevel", Goal::Kind::BuildingLevel}, {"armyBeaten", Goal::Kind::ArmyBeaten},
    {"heroLevel", Goal::Kind::HeroLevel},         {"heroCount", Goal::Kind::HeroCount},
    {"researchLevel", Goal::Kind::ResearchLevel}, {"nobility", Goal::Kind::Nobility},
};

// The array's length is deduced, so a list can grow without a second change.
template <class Enum, std::size_t kCount>
Enum oneOf(const Named<Enum> (&names)[kCount], const Row& row, std::string_view field) {
    const std::string wanted = row.text(field);
    for (const auto& [name, value] : names) {
        if (name == wanted) return value;
    }
    // This call has to throw, as no value is returned after it.
    row.fail("\"" + wanted + "\" is unknown");
}

Goal goal(const Row& row) {
    const int count = row.optionalInteger("count").value_or(1);
    // A deed takes precedence: in a row that has both fields, "kind" is not read. The kind then
    // keeps its default, Deeds, and the subject stays 0.
    if (row.has("deed")) return {.deed = oneOf(kDeeds, row, "deed"), .count = count};
    return {.kind = oneOf(kGoalKinds, row, "kind"),
            .subject = row.optionalInteger("subject").value_or(0),
            .count = count};
}

}  // namespace

TaskRules TaskRules::load(const std::filesystem::path& dataFolder) {
    TaskRules rules;
    for (const Row& row : data::readRows(dataFolder / "mainTasks.json")) {
        row.addTo(rules.mainGoals, row.integer("id"), goal(row.record("goal")));
    }
    for (const Row& row : data::readRows(dataFolder / "dailyTasks.json")) {
        const DailyRule rule{.deed = oneOf(kDeeds, row, "deed"), .needLevel = row.integer("needLevel")};
        // One row yields an entry for each grade under consecutive ids: a firstId of 21 puts the
        // first star at 21 and the second at 22, all with the same rule.
        for (int star = 1; star <= data::kDailyGrades; ++star)
            row.addTo(rules.daily, row.integer("firstId") + star - 1, rule);
    }
    for (const Row& row : data::readRows(dataFolder / "events.json")) {
        row.addTo(rules.events, row.integer("id"),
                  {.deed = oneOf(kDeeds, row, "deed"), .pointsPerDeed = row.integer("pointsPerDeed")});
    }
    return rules;
}

const data::HeroType* leaderOf(const data::Tables& tables, const data::Army& army) {
    // If several heroes share the avatar value, the first in the table leads.
    const auto leader = std::ranges::find_if(
        tables.herosAvator, [&](const data::HeroType& hero) { return hero.vator == army.leaderVator(); });
    return leader == tables.herosAvator.end() ? nullptr : &*leader;
}

const data::Nobility& forRepute(const data::ModelNobility& ranks, std::int64_t repute) {
    // The loader leaves at least one rank, the first at no repute.
    const data::Nobility* reached = ranks.nobilitys.find(1);
    // The last matching row wins, so the ranks must be in ascending order of repute. With
    // thresholds 0, 100 and 300, repute 250 reaches the second. Negative repute matches none of
    // these and falls back to rank 1.
    for (const data::Nobility& rank : ranks.nobilitys) {
        if (rank.repute <= repute) reached = &rank;
    }
    return *reached;
}

}  // namespace kingdoms::standin
