#pragma once

#include <optional>
#include <string>

#include "base/numbers.h"

namespace kingdoms::data {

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

struct MainTask {
    int id = 0;
    std::string name;
    std::string target;
    std::string desc;
    int star = 0;
    int reward = 0;   ///< silver
    int equipId = 0;  ///< the gear it gives, or 0
    Goal goal;
};

struct DailyTask {
    int id = 0;
    std::string name;
    std::string target;
    std::string desc;
    int star = 0;  ///< the grade, and how many times `deed` is asked for
    int equipId = 0;
    Deed deed = Deed::UpgradeBuilding;
    int needLevel = 0;          ///< the player level from which the deed can be done
    std::optional<int> reward;  ///< written by the task screen

    /// The exploit that it pays a player of that level.
    constexpr int rewardAt(int playerLevel) const { return saturate<int>(playerLevel * 2.0 * (2 + star)); }
};

/// One of the five activities.
struct Event {
    int id = 0;
    std::string name;
    std::string desc;
    int pointsLimit = 0;  ///< the score that earns the reward
    Deed deed = Deed::UpgradeBuilding;
    int pointsPerDeed = 0;
};

}  // namespace kingdoms::data
