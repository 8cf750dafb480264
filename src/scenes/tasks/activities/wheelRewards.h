#pragma once

#include <string_view>

#include "base/Value.h"
#include "ui/Icon.h"

namespace kingdoms {

/// A kind of prize on the lucky wheel.
struct WheelReward {
    int typeId = 0;
    std::string_view nameKey;
    /// Its frames in the small icon atlas and in the wheel's own sheet.
    int icon = 0;
    int picture = 0;
};

inline constexpr WheelReward kWheelRewards[] = {
    {1, "turntable_Silver", icon::kSilver, 7},
    {2, "turntable_BattlePoint", icon::kExploit, 3},
    {3, "turntable_Prestige", icon::kPrestige, 6},
    {4, "turntable_Grain", icon::kGrain, 5},
    {5, "turntable_Banner", icon::kMobility, 4},
    {6, "turntable_Tax", icon::kTax, 8},
    {7, "turntable_EXPGems", icon::kLegacyOrder, 2},
    {9, "turntable_StoneofBlessings", icon::kBlessingStone, 9},
    {10, "turntable_Gold", icon::kGold, 1},
};

/// Null for a kind that the client does not know.
inline const WheelReward* wheelReward(const Value& typeId) {
    for (const WheelReward& reward : kWheelRewards) {
        if (reward.typeId == typeId.toInt()) return &reward;
    }
    return nullptr;
}

}  // namespace kingdoms
