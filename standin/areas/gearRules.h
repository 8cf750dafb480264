#pragma once

#include "standin/World.h"

namespace kingdoms::standin {

/// The gold price of more room.
int expansionPrice(const Player& player);
/// A city without an armory still buys and strengthens the simplest gear.
int armoryLevel(const Player& player);

}  // namespace kingdoms::standin
