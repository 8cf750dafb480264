#pragma once

#include "standin/World.h"

namespace kingdoms::standin {

/// Gives an empty player everything that a character of that level starts with.
void setUpPlayer(World& world, Player& player, int userId, const Character& character);

/// Sets the hall to that level and every other building to match it.
void raiseCity(const data::Tables& tables, Player& player, int level);

/// The `number`-th simulated player, with a name that nobody has.
Character simulatedCharacter(World& world, int number, int level, int countryId);

/// Fills the two neutral cities and the cities of all three countries with simulated players.
void addFirstSimulatedPlayers(World& world);

}  // namespace kingdoms::standin
