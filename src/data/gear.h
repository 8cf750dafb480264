#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kingdoms::data {

/// The icon of a gear type, for callers that hold only its id.
std::string gearIcon(int gearId);

/// The frame that lies over the icon of a gear of that quality; quality 1 has none.
std::optional<std::string> gearFrame(int color);

/// The values of a gear's `type`, which is also the slot it is worn in, and what each one raises.
namespace gearSlot {
inline constexpr int kWeapon = 1;  // general attack
inline constexpr int kArmor = 2;   // general defence
inline constexpr int kHorse = 3;   // tactics attack
inline constexpr int kCloak = 4;   // tactics defence
inline constexpr int kTome = 5;    // magic attack
inline constexpr int kBanner = 6;  // number of soldiers
}  // namespace gearSlot

struct GearType {
    int id = 0;
    std::string name;
    int type = 0;   ///< a `gearSlot`
    int color = 0;  ///< quality, 1 to 6
    int needLevel = 0;
    int effectType = 0;
    int effectValue = 0;
    int piece = 0;
    int shopLevel = 0;
    int price = 0;
    int salePrice = 0;
    int equipIcon = 0;
    int maxPiece = 0;  ///< pieces that make one whole gear
    int currPiece = 0;
    std::string equipBaseAttribute;
    std::string desc;

    std::string icon() const { return gearIcon(equipIcon + 1); }
};

/// What one strengthening level adds to a gear of a category and quality.
struct Strengthening {
    int id = 0;
    int type = 0;
    int color = 0;
    int upValue = 0;
    int firstTimeCost = 0;

    static constexpr std::int64_t key(std::int64_t type, std::int64_t color) { return type * 100 + color; }
};

/// A gear type that the emporium sells for gold.
struct EmporiumItem {
    int id = 0;
    int price = 0;
    int maxNum = 0;
    int shopLevel = 0;  ///< the armory level from which it is listed
    int vipLevel = 0;
    std::optional<int> remainNum;  ///< written by the shop
};

}  // namespace kingdoms::data
