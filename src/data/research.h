#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace kingdoms::data {

/// A formation (keys 101 to 108) or a technology (keys 201 to 214).
struct Tech {
    static constexpr int kFormation = 1;
    static constexpr int kTechnology = 2;

    int key = 0;
    int id = 0;  ///< not the key: the frame of its icon
    std::string name;
    int type = 0;
    int effectType = 0;
    int needLevel = 0;
    int upLevel = 0;  ///< research level L needs academy level L × `upLevel`
    int maxLevel = 0;
    std::string desc;
};

/// What researching one level takes and, for a formation, the places that are open at that level.
struct TechLevel {
    int exploit = 0;
    int time = 0;  ///< minutes
    std::vector<int> site;

    /// The duration in seconds; each of the player's `researchTimes`, up to 25, adds 20 %.
    std::int64_t seconds(std::int64_t researchTimes) const {
        return std::int64_t{time} * (60 + 12 * std::min<std::int64_t>(25, researchTimes));
    }
};

/// Places 1 to 9 are three columns of three. Column 1 faces the enemy; rows count from the top.
constexpr int placeColumn(int place) {
    return (place + 2) / 3;
}
constexpr int placeRow(int place) {
    return place - 3 * (placeColumn(place) - 1);
}

}  // namespace kingdoms::data
