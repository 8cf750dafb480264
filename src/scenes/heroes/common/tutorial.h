#pragma once

namespace kingdoms {

/// The steps of the tutorial that touch heroes and gear, named after what they ask for or what was done.
namespace tutorial {

inline constexpr int kTrain = 26;
inline constexpr int kTrained = 35;
inline constexpr int kBuy = 40;
inline constexpr int kWear = 44;
inline constexpr int kStrengthen = 50;
inline constexpr int kStrengthened = 55;

}  // namespace tutorial

}  // namespace kingdoms
