/*
 * Derives a price and a level from the player's record, each with a lower bound.
 */
#include "standin/areas/gearRules.h"

#include <algorithm>

namespace kingdoms::standin {

int expansionPrice(const Player& player) {
    // A warehouse of 20 or less costs 5, one of 30 costs 15.
    return std::max(5, player.extend.warehouseSize - 15);
}

int armoryLevel(const Player& player) {
    return std::max(1, player.buildingLevel(data::BUILDING_ARMORY));
}

}  // namespace kingdoms::standin
