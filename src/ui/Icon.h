#pragma once

/// The frames of the small icon atlas, counted from 1, left to right and top to bottom.
/// The atlas is drawn by art/toolkit/icons.py.
namespace kingdoms::icon {

inline constexpr const char* kSheet = "image/icon/small.png";
inline constexpr int kColumns = 10;
inline constexpr int kRows = 9;

// Resources and prizes.
inline constexpr int kGold = 1;
inline constexpr int kSilver = 2;
inline constexpr int kGrain = 3;
inline constexpr int kExploit = 4;
inline constexpr int kPrestige = 6;
inline constexpr int kMobility = 7;
inline constexpr int kTax = 38;
inline constexpr int kExploitReward = 67;
inline constexpr int kLegacyOrder = 79;
inline constexpr int kBlessingStone = 80;

// A hero's attributes and skills.
inline constexpr int kTactics = 16;
inline constexpr int kLeadership = 18;
inline constexpr int kMagic = 19;
inline constexpr int kGrade = 69;

// Battle.
inline constexpr int kTacticsDefence = 14;
inline constexpr int kAttack = 26;
inline constexpr int kDefence = 27;
inline constexpr int kTroops = 55;
inline constexpr int kLosses = 58;
/// Buff n is frame kBuffBase + n; every frame from there on that no other icon takes shows a buff.
inline constexpr int kBuffBase = 58;
inline constexpr int kCountryBonusLow = 74;
inline constexpr int kCountryBonusMedium = 75;
inline constexpr int kCountryBonusHigh = 76;

// Marks.
inline constexpr int kTime = 17;
inline constexpr int kDefaultTechnology = 24;
inline constexpr int kOnline = 30;
inline constexpr int kOffline = 31;
inline constexpr int kDefaultFormation = 35;
inline constexpr int kExpiring = 50;
inline constexpr int kRefresh = 53;
inline constexpr int kEdit = 68;

}  // namespace kingdoms::icon
