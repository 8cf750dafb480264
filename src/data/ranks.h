#pragma once

#include <cstdint>
#include <string>

#include "data/Table.h"

namespace kingdoms::data {

/// A post in an alliance; post 1 is the leader.
struct AlliancePost {
    int id = 0;
    std::string name;
    std::string needDes;
    int needRank = 0;  ///< the contribution rank that the post requires
    int needContribution = 0;
    int maxMember = 0;   ///< 0: any number
    int harvestNum = 0;  ///< farm harvests a day
    std::string permit;  ///< permission numbers joined by "|"
};

struct AllianceTech {
    int id = 0;
    std::string name;
    int needLevel = 0;
    std::string desc;
};

struct AllianceTechLevel {
    int typeId = 0;
    int level = 0;
    int contribution = 0;
    int effect = 0;

    static constexpr std::int64_t key(std::int64_t typeId, std::int64_t level) {
        return typeId * 1000 + level;
    }
};

struct Nobility {
    int id = 0;
    std::string name;
    int repute = 0;  ///< the repute at which the rank is reached
    int salary = 0;
    int maxHero = 0;
    int maxInferior = 0;
    int maxInFarm = 0;
    int maxMine = 0;
    int attackBoost = 0;
    int defenceBoost = 0;
    std::string desc;
    int icon = 0;  ///< frame of the small icon atlas
};

/// The alliance technologies and their levels. Ids are numbers, or `Value`s as the server sent them.
struct ModelAllianceTech {
    Table<AllianceTech> info;
    Table<AllianceTechLevel> upgradeInfo;

    const AllianceTech* getInfo(const auto& id) const { return info.find(id); }
    const AllianceTechLevel* getUpgradeInfo(const auto& key) const { return upgradeInfo.find(key); }
};

/// The nobility ranks. Ids are numbers, or `Value`s as the server sent them.
struct ModelNobility {
    Table<Nobility> nobilitys;

    const Nobility* getInfo(const auto& id) const { return nobilitys.find(id); }

    /// The rank after this one; the last rank is its own successor.
    const Nobility& next(const Nobility& rank) const;
};

}  // namespace kingdoms::data
