#include "standin/areas/gearRules.h"

#include <algorithm>

#include "standin/rules.h"

namespace kingdoms::standin {

int storedGear(const Player& player) {
    return static_cast<int>(std::ranges::count(player.gear, 0, &Gear::expireTime));
}

bool isWarehouseFull(const Player& player) {
    return storedGear(player) >= player.extend.warehouseSize;
}

int expansionPrice(const Player& player) {
    return std::max(5, player.extend.warehouseSize - 15);
}

int armoryLevel(const Player& player) {
    return std::max(1, player.buildingLevel(data::BUILDING_ARMORY));
}

Gear& findGearPiece(World& world, Player& player, const data::GearType& type) {
    const bool wasFull = isWarehouseFull(player);
    Gear& gear = addGearPiece(world, player, type);
    if (wasFull && gear.currPiece == 1) gear.expireTime = world.now() + kDay;
    return gear;
}

}  // namespace kingdoms::standin
