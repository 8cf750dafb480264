#pragma once

#include <optional>
#include <string>

namespace kingdoms::data {

struct Campaign {
    int campaignId = 0;
    std::string name;
    int x = 0;  ///< top-left corner of its tile on its index page
    int y = 0;
    bool isMainLine = false;
    int page = 0;
    int mapType = 0;
    int avator = 0;  ///< a hero portrait number
};

struct Army {
    static constexpr int kDefaultMaxNumber = 8;

    int army_id = 0;
    std::string name;
    int position = 0;  ///< x × 10000 + y
    int campaignId = 0;
    int avator = 0;
    int type = 0;     ///< 0 a single army, otherwise a team army
    int quality = 0;  ///< 0 normal, 1 elite, 2 commander
    int level = 0;
    int exploit = 0;
    int fallEquipId = 0;           ///< the gear it can drop, or 0
    std::optional<int> maxNumber;  ///< member limit of a team that attacks it
    std::optional<int> status;     ///< written by the campaign map

    constexpr bool isTeam() const { return type != 0; }
    constexpr int x() const { return position / 10000; }
    constexpr int y() const { return position % 1000; }
    constexpr int markerX() const { return x() + 34; }
    constexpr int markerY() const { return y() + 15; }
    constexpr int memberLimit() const { return maxNumber.value_or(kDefaultMaxNumber); }

    /// The portrait number of the hero who leads it; an army under a nameless leader has none.
    std::optional<int> leaderVator() const;
    std::string portrait() const;
    std::string nameWithLevel() const;
};

/// A question of the army guide and its answer.
struct BattleGuideEntry {
    std::string q;
    std::string a;
};

}  // namespace kingdoms::data
