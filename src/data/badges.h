#pragma once

namespace kingdoms::data {

inline constexpr int kTopBadgeLevel = 12;

/// An alliance whose badge has this level chooses among the badges from 1 to the result.
constexpr int badgeCount(int badgeLevel) {
    return 24 + (badgeLevel - 1) * 10;
}

}  // namespace kingdoms::data
