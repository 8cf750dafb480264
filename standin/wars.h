#pragma once

#include <string>
#include <vector>

#include "standin/World.h"

/// Who holds the cities and farms of the world map, the wars declared over them, and when the mine war runs.
namespace kingdoms::standin {

inline constexpr int kFarmCount = 10;

enum class WarKind { Area, Farm };

/// A war that has been declared and not yet concluded. There is at most one over each place.
struct War {
    int id = 0;
    WarKind kind = WarKind::Area;
    int placeId = 0;       ///< the world city or the farm that is fought over
    int attackCityId = 0;  ///< the world city that the attackers set out from
    int attackerId = 0;    ///< an alliance; 0 when the one who declared an area war has none
    int defenderId = 0;    ///< an alliance; 0 for a place that none holds
    Seconds teamTime = 0;  ///< from when its room may be entered
    Seconds battleTime = 0;

    void fields(Archive& field) {
        field("id", id);
        field("kind", kind);
        field("placeId", placeId);
        field("attackCityId", attackCityId);
        field("attackerId", attackerId);
        field("defenderId", defenderId);
        field("teamTime", teamTime);
        field("battleTime", battleTime);
    }
};

/// Earliest first. What the next three return lasts until a war is declared or concluded.
const std::vector<War>& scheduledWars(World& world);
/// Null when there is none.
const War* warOver(World& world, WarKind kind, int placeId);
/// The earliest war in which the player has a side, or null.
const War* nextWarOf(World& world, const Player& player, WarKind kind);

// A side is an alliance, and in an area war also everybody who lives in its city.
bool isAttacker(const War& war, const Player& player);
bool isDefender(const War& war, const Player& player);

/// Its room opens at once, and the battle follows a few minutes later.
War declareWar(World& world, const Player& attacker, WarKind kind, int placeId);
/// Takes the war off the schedule. Attackers who have won get the place.
void concludeWar(World& world, int warId, bool attackerWon);

/// What a plain cheer costs, in any war.
int cheerExploit(const Player& player);

/// Who holds a world city or a farm.
struct Holder {
    int allianceId = 0;
    int countryId = 0;

    void fields(Archive& field) {
        field("allianceId", allianceId);
        field("countryId", countryId);
    }
};

Holder& holderOf(World& world, WarKind kind, int placeId);
/// The name of a world city or a farm; empty for an unknown one.
std::string placeName(const World& world, WarKind kind, int placeId);

/// The mine war runs for some minutes, rests briefly and starts again.
struct MineWarTimes {
    Seconds start = 0;  ///< of the war that is running, or else of the next
    Seconds end = 0;
    bool isRunning = false;
};

MineWarTimes mineWarTimes(World& world);
/// Shifts the timetable so that a war starts now, as it does in a new world.
void startMineWar(World& world);

}  // namespace kingdoms::standin
