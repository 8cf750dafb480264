#pragma once

#include <array>

#include "base/Value.h"

namespace kingdoms {

/// What the hero list says that training costs.
struct TrainingCosts {
    static constexpr int kFirstMode = 2;
    static constexpr int kDefaultLegacyGold = 20;

    /// By mode, from `kFirstMode`: two prices in silver, then two in gold.
    std::array<int, 4> trainingCostTable{20, 50, 5, 50};
    int legacyGold = kDefaultLegacyGold;
    /// The gold for the next slot, once the server has named it.
    std::optional<int> maxTrainingCost;

    void read(const Value& heroList);
};

}  // namespace kingdoms
