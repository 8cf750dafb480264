#pragma once

#include <optional>
#include <string>

#include "base/numbers.h"

namespace kingdoms::data {

/// A row of the daily file stands for one task of each grade from 1 to this, numbered from its `firstId`.
inline constexpr int kDailyGrades = 5;

struct MainTask {
    int id = 0;
    std::string name;
    std::string target;
    std::string desc;
    int star = 0;
    int reward = 0;   ///< silver
    int equipId = 0;  ///< the gear it gives, or 0
};

struct DailyTask {
    int id = 0;
    std::string name;
    std::string target;
    std::string desc;
    int star = 0;  ///< the grade, and how many times the task is to be done
    int equipId = 0;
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
};

}  // namespace kingdoms::data
