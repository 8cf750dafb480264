/*
 * Derives prices from the tables and applies those changes to a player that must keep several
 * fields in step, such as repute with rank or a city with its country and position. The functions
 * write straight into the player or world they are given. Gear pieces pass from addGearPiece()
 * through addGear() to setGearLevel(), and room in the warehouse is judged from expiry times
 * instead of a stored counter. Prosperity lives in the world's state and is filled in city by city
 * on first use.
 */
#include "standin/rules.h"

#include <algorithm>
#include <limits>

namespace kingdoms::standin {
namespace {

/// The ranks at which the client shows a guide, and asks for `isTitle` to be cleared.
constexpr std::array kAnnouncedRanks{6, 14, 38, 41};

struct Prosperity {
    static constexpr const char* kName = "prosperity";

    std::map<int, int> byCity;

    void fields(Archive& field) { field("byCity", byCity); }
};

// Grows faster than linearly: level 0 gives 20000, level 10 gives 20000 + 40000 + 10000 = 70000.
int silverCapacity(int treasuryLevel) {
    return 20000 + 4000 * treasuryLevel + 100 * treasuryLevel * treasuryLevel;
}

}  // namespace

std::vector<data::PriceRow> priceList(const data::Tables& tables) {
    std::vector<data::PriceRow> rows = tables.consume_statics;
    // The division drops fractions and max() guarantees a difference: 250 becomes 275, 19 becomes
    // 20, and 5 becomes 6.
    for (data::PriceRow& row : rows) row.price += std::max(1, static_cast<int>(row.price) / 10);
    return rows;
}

int idBelow(const Value& id, int offset) {
    using Limits = std::numeric_limits<int>;
    // Clamping first keeps the 64-bit subtraction from overflowing. With offset 1000, id 1005
    // gives 5.
    const std::int64_t below = std::clamp<std::int64_t>(id.asLong(), Limits::min(), Limits::max()) - offset;
    return below < Limits::min() || below > Limits::max() ? 0 : static_cast<int>(below);
}

std::optional<int> goldPrice(const data::Tables& tables, int action, int number) {
    // Searches the raised list, so the price charged equals the one sent. The first matching row
    // wins.
    for (const data::PriceRow& row : priceList(tables)) {
        if (row.id == action && row.number == number) return static_cast<int>(row.price);  // all whole
    }
    return std::nullopt;
}

void setBuildingLevel(const data::Tables& tables, Player& player, int typeId, int level) {
    player.buildings[typeId] = level;
    if (typeId == data::BUILDING_CITYHALL) {
        player.user.level = level;
        for (const data::BuildingType& type : tables.buildingTypes) {
            // try_emplace leaves a building that already stands at its level. Lowering the city
            // hall takes nothing away.
            if (type.needLevel <= level) player.buildings.try_emplace(type.id, 1);
        }
    }
    // Runs after the loop and for every type, because a city hall level may just have granted the
    // treasury itself.
    player.user.maxSilver = silverCapacity(player.buildingLevel(data::BUILDING_TREASURY));
}

const data::Nobility& nobilityOf(const data::Tables& tables, const Player& player) {
    const data::Nobility* rank = tables.modelNobility.getInfo(player.user.nobilityId);
    return rank ? *rank : forRepute(tables.modelNobility, player.user.repute);
}

void addRepute(const data::Tables& tables, Player& player, int amount) {
    player.user.repute += amount;
    const int rank = forRepute(tables.modelNobility, player.user.repute).id;
    // A rank is only ever raised here: a negative amount lowers repute but leaves rank and isTitle
    // alone.
    if (rank <= player.user.nobilityId) return;
    player.user.nobilityId = rank;
    player.extend.isTitle = std::ranges::count(kAnnouncedRanks, rank) > 0 ? 1 : 0;
}

void moveToCity(World& world, Player& player, const data::WorldCity& city) {
    std::set<int> taken;
    for (const Player* other : world.players()) {
        // The player is left out, so that a move within the same city is not blocked by their own
        // position.
        if (other != &player && other->user.cityId == city.id) taken.insert(other->user.position);
    }
    player.user.cityId = city.id;
    player.user.countryId = countryOfCity(city.id);
    // The search starts at the city's own first position and goes up: from 10, with 10 and 11
    // taken, it ends at 12.
    player.user.position = city.userPosition;
    while (taken.contains(player.user.position)) ++player.user.position;
}

int& thriveOf(World& world, const data::WorldCity& city) {
    // Used only when the city has no entry yet. City 101 with userLevel 2 starts at 80 + 3737 %
    // 400 = 217.
    const int atFirst = 40 * city.userLevel + city.id * 37 % 400;
    return world.state<Prosperity>().byCity.try_emplace(city.id, atFirst).first->second;
}

Hero& addHero(World& world, Player& player, const data::HeroType& type) {
    player.heroes.push_back({.id = world.newId(),
                             .typeId = type.id,
                             .lastModify = world.now(),
                             .leadership = type.leadership,
                             .tactics = type.tactics,
                             .magic = type.magic});
    return player.heroes.back();
}

int storedGear(const Player& player) {
    // An expireTime of 0 marks gear that has its place; addGear() gives the rest a deadline.
    return static_cast<int>(std::ranges::count(player.gear, 0, &Gear::expireTime));
}

bool isWarehouseFull(const Player& player) {
    return storedGear(player) >= player.extend.warehouseSize;
}

Gear& addGear(World& world, Player& player, const data::GearType& type) {
    // The fullness test runs before the new gear joins the list, so it does not count itself: with
    // size 20, the twentieth gear is stored and the next one waits.
    player.gear.push_back({.id = world.newId(),
                           .typeId = type.id,
                           .currPiece = type.maxPiece,
                           .maxPiece = type.maxPiece,
                           .effectValue = type.effectValue,
                           .expireTime = isWarehouseFull(player) ? world.now() + kDay : 0,
                           .position = type.type});
    return player.gear.back();
}

Gear& addGearPiece(World& world, Player& player, const data::GearType& type) {
    const auto unfinished = std::ranges::find_if(
        player.gear, [&](const Gear& gear) { return gear.typeId == type.id && !gear.isWhole(); });
    const bool isFirst = unfinished == player.gear.end();
    Gear& gear = isFirst ? addGear(world, player, type) : *unfinished;
    // addGear() makes a whole gear, so a first piece has to set the count back to 1. This must
    // precede setGearLevel(), which gives an unfinished gear no effect.
    gear.currPiece = isFirst ? 1 : gear.currPiece + 1;
    setGearLevel(world.tables(), gear, 0);
    return gear;
}

void setGearLevel(const data::Tables& tables, Gear& gear, int level) {
    const data::GearType* type = tables.gearTypes.find(gear.typeId);
    const data::Strengthening* step = type ? tables.strengthening(type->type, type->color) : nullptr;
    gear.level = level;
    // A step exists only if the type was found, so testing it covers both pointers. Base 50 with
    // upValue 5 gives 65 at level 3.
    gear.effectValue = step && gear.isWhole() ? type->effectValue + level * step->upValue : 0;
}

}  // namespace kingdoms::standin
