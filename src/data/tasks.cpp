#include "data/tasks.h"

#include "base/strings.h"
#include "data/load/Row.h"
#include "data/load/loaders.h"

namespace kingdoms::data {
namespace {

/// A row of the daily file stands for one task of each grade from 1 to this.
constexpr int kDailyGrades = 5;

template <class Enum>
using Named = std::pair<std::string_view, Enum>;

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

constexpr Named<Goal::Kind> kGoalKinds[] = {
    {"buildingLevel", Goal::Kind::BuildingLevel}, {"armyBeaten", Goal::Kind::ArmyBeaten},
    {"heroLevel", Goal::Kind::HeroLevel},         {"heroCount", Goal::Kind::HeroCount},
    {"researchLevel", Goal::Kind::ResearchLevel}, {"nobility", Goal::Kind::Nobility},
};

template <class Enum, std::size_t kCount>
Enum oneOf(const Named<Enum> (&names)[kCount], const Row& row, std::string_view field) {
    const std::string wanted = row.text(field);
    for (const auto& [name, value] : names) {
        if (name == wanted) return value;
    }
    row.fail("\"" + wanted + "\" is unknown");
}

Goal goal(const Row& row) {
    const int count = row.optionalInteger("count").value_or(1);
    if (row.has("deed")) return {.deed = oneOf(kDeeds, row, "deed"), .count = count};
    return {.kind = oneOf(kGoalKinds, row, "kind"),
            .subject = row.optionalInteger("subject").value_or(0),
            .count = count};
}

void addDailyTasks(Tables& tables, const Row& row) {
    for (int star = 1; star <= kDailyGrades; ++star) {
        const int id = row.integer("firstId") + star - 1;
        row.addTo(tables.dailyTaskTable, id,
                  {.id = id,
                   .name = row.text("name"),
                   .target = replaceAll(row.text("target"), "{count}", std::to_string(star)),
                   .desc = row.text("desc"),
                   .star = star,
                   .equipId = row.optionalInteger("equipId").value_or(0),
                   .deed = oneOf(kDeeds, row, "deed"),
                   .needLevel = row.integer("needLevel")});
    }
}

}  // namespace

void loadTasks(Tables& tables, const std::filesystem::path& folder) {
    for (const Row& row : readRows(folder / "mainTasks.json")) {
        const int id = row.integer("id");
        row.addTo(tables.mainTaskTable, id,
                  {.id = id,
                   .name = row.text("name"),
                   .target = row.text("target"),
                   .desc = row.text("desc"),
                   .star = row.integer("star"),
                   .reward = row.integer("reward"),
                   .equipId = row.integer("equipId"),
                   .goal = goal(row.record("goal"))});
    }
    for (const Row& row : readRows(folder / "dailyTasks.json")) addDailyTasks(tables, row);
    for (const Row& row : readRows(folder / "events.json")) {
        const int id = row.integer("id");
        row.addTo(tables.eventTable, id,
                  {.id = id,
                   .name = row.text("name"),
                   .desc = row.text("desc"),
                   .pointsLimit = row.integer("pointsLimit"),
                   .deed = oneOf(kDeeds, row, "deed"),
                   .pointsPerDeed = row.integer("pointsPerDeed")});
    }
}

}  // namespace kingdoms::data
