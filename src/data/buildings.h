#pragma once

#include <cstdint>
#include <string>

namespace kingdoms::data {

struct BuildingType {
    int id = 0;
    std::string name;
    int needLevel = 0;  ///< the player level at which a city is granted this building
    std::string desc;
    float x = 0;  ///< top-left corner of the tile on the city picture
    float y = 0;
};

/// What raising a building from `level` to the next one takes.
struct BuildingUpgrade {
    int typeId = 0;
    int level = 0;
    int cost = 0;      ///< silver
    int coolTime = 0;  ///< minutes

    static constexpr std::int64_t key(std::int64_t typeId, std::int64_t level) {
        return typeId * 1000 + level;
    }

    /// The duration in whole seconds; each of the player's `buildTimes` adds 8 %.
    constexpr std::int64_t seconds(std::int64_t buildTimes) const {
        return std::int64_t{coolTime} * 60 * (100 + 8 * buildTimes) / 100;
    }
};

}  // namespace kingdoms::data
