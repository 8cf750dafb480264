#pragma once

#include <cstdint>
#include <filesystem>

#include "data/Tables.h"

/// What the server reads in the shipped tables and the client does not: what each task asks of a player,
/// which hero leads an army, and the rank that repute reaches.
namespace kingdoms::standin {

/// Something a player does that a task or an event can count.
enum class Deed {
    UpgradeBuilding,
    Levy,
    CollectSalary,
    Migrate,
    TrainHero,
    FosterHero,
    RecruitHero,
    PlaceHero,
    Research,
    BuyGear,
    WearGear,
    StrengthenGear,
    SendScout,
    WinCampaignBattle,
    FightTeamBattle,
    AttackPlayer,
    OccupyMine,
    DigMine,
    Invest,
    Trade,
    Harvest,
    JoinAlliance,
    Donate,
    Chat,
    SpinWheel,
};

/// What a task asks for, in a form that a server can check.
struct Goal {
    enum class Kind {
        Deeds,          ///< do `deed` `count` times
        BuildingLevel,  ///< building type `subject` has level `count`
        ArmyBeaten,     ///< army `subject` has been beaten
        HeroLevel,      ///< some hero has level `count`
        HeroCount,      ///< the player keeps `count` heroes
        ResearchLevel,  ///< research `subject` has level `count`
        Nobility,       ///< the player has rank `count`
    };

    Kind kind = Kind::Deeds;
    Deed deed = Deed::UpgradeBuilding;
    int subject = 0;
    int count = 1;
};

/// A daily task asks for its deed `star` times.
struct DailyRule {
    Deed deed = Deed::UpgradeBuilding;
    int needLevel = 0;  ///< the player level from which the deed can be done
};

struct EventRule {
    Deed deed = Deed::UpgradeBuilding;
    int pointsPerDeed = 0;
};

/// Read from the same rows as the client's task tables, and keyed by the same ids.
struct TaskRules {
    data::Table<Goal> mainGoals;
    data::Table<DailyRule> daily;
    data::Table<EventRule> events;

    /// Throws `StartupError`, naming the file and the row, as the client's loader does.
    static TaskRules load(const std::filesystem::path& dataFolder);
};

/// The hero who leads that army and whose tokens it drops, or null.
const data::HeroType* leaderOf(const data::Tables& tables, const data::Army& army);

/// The highest rank that this much repute has reached.
const data::Nobility& forRepute(const data::ModelNobility& ranks, std::int64_t repute);

}  // namespace kingdoms::standin
