#pragma once

#include "standin/World.h"

namespace kingdoms::standin {

/// The gear in the warehouse, worn or not. What waits to be collected does not count.
int storedGear(const Player& player);
bool isWarehouseFull(const Player& player);
/// The gold price of more room.
int expansionPrice(const Player& player);
/// A city without an armory still buys and strengthens the simplest gear.
int armoryLevel(const Player& player);
/// A piece of that type, or the whole of a one-piece gear. Without room it waits a day to be collected.
Gear& findGearPiece(World& world, Player& player, const data::GearType& type);

}  // namespace kingdoms::standin
