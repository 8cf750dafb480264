#pragma once

#include "standin/World.h"

/// Changes to a player that more than one area makes.
namespace kingdoms::standin {

/// The price list that the server sends, a tenth (and at least a coin) above the one that the client
/// carries, so that a price taken from the wrong list shows.
std::vector<data::PriceRow> priceList(const data::Tables& tables);
/// The record that a request names by an id that lies `offset` above it; 0 for an id out of range.
int idBelow(const Value& id, int offset);

/// The gold price of a `staticInfo` action at a tier, if it has one.
std::optional<int> goldPrice(const data::Tables& tables, int action, int number = 0);

/// Also keeps the player's level, the buildings granted by it and the treasury's capacity in step.
void setBuildingLevel(const data::Tables& tables, Player& player, int typeId, int level);

const data::Nobility& nobilityOf(const data::Tables& tables, const Player& player);
/// Also raises the nobility rank.
void addRepute(const data::Tables& tables, Player& player, int amount);

inline constexpr int kCountries = 3;

/// The country in which a world city lies, or 0.
constexpr int countryOfCity(int cityId) {
    return cityId / 100;
}
/// The zone of a world city in which a position lies.
constexpr int zoneOf(int position) {
    return (position + data::AREA_POSITION_NUM - 1) / data::AREA_POSITION_NUM;
}
/// Puts the player on the first free position of a world city, and so into its country.
void moveToCity(World& world, Player& player, const data::WorldCity& city);

/// A world city's prosperity, which investments raise.
int& thriveOf(World& world, const data::WorldCity& city);

/// The reference lasts until the player's next hero comes or goes.
Hero& addHero(World& world, Player& player, const data::HeroType& type);

/// The gear in the warehouse, worn or not. What waits to be collected does not count.
int storedGear(const Player& player);
bool isWarehouseFull(const Player& player);
/// A whole gear, which waits a day to be collected if the warehouse is full. The reference lasts until the
/// player's next gear comes or goes.
Gear& addGear(World& world, Player& player, const data::GearType& type);
/// Adds a piece to an unfinished gear of that type, or begins one.
Gear& addGearPiece(World& world, Player& player, const data::GearType& type);
/// Sets the strengthening level and the effect that follows from it.
void setGearLevel(const data::Tables& tables, Gear& gear, int level);

}  // namespace kingdoms::standin
