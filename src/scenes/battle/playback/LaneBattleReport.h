#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Value.h"

namespace kingdoms {

enum class Camp { CAMP_ATTACKER, CAMP_DEFENDER };

constexpr Camp opposite(Camp camp) {
    return camp == Camp::CAMP_ATTACKER ? Camp::CAMP_DEFENDER : Camp::CAMP_ATTACKER;
}

struct LaneSoldier {
    int currHp = 0;
    int maxHp = 0;
    int soldierClass = 0;
    int position = 1;  ///< its spot, 1 to 9, unique within its troop
};

struct LaneTroop {
    int slot = 1;  ///< where it waits, from 1
    int troopId = 0;
    std::string name;
    std::vector<LaneSoldier> soldiers;
};

/// A record's troop id, spot and lane are as they came, and may name nothing.
namespace laneRecord {

struct Entry {
    Camp camp = Camp::CAMP_ATTACKER;
    int troopId = 0;
};

struct Strike {
    Camp striker = Camp::CAMP_ATTACKER;
    int spot = 0;
    int hpChange = 0;
};

struct DuelEnd {
    Camp winner = Camp::CAMP_ATTACKER;
    bool leaves = false;
};

struct LaneChange {
    int source = 0;  ///< the lane that the attacker comes from
};

struct End {};
struct Unknown {};

}  // namespace laneRecord

using LaneRecord = std::variant<laneRecord::Unknown, laneRecord::Entry, laneRecord::Strike,
                                laneRecord::DuelEnd, laneRecord::LaneChange, laneRecord::End>;

/// How a lane battle came out.
struct LaneResult {
    int winner = 0;
    int exploit = 0;
    int gearId = 0;
    bool hasFragment = false;
    int silver = 0;

    bool isWon() const { return winner == 1; }
};

/// A battle of two lists of troops that meet in up to five lanes.
struct LaneBattleReport {
    static constexpr int kLanes = 5;

    /// Nothing for data that is misshapen, beyond any sane size, or without a lane or a winner.
    static std::optional<LaneBattleReport> parse(const Value& data);

    std::vector<LaneTroop> attackers;
    std::vector<LaneTroop> defenders;
    std::map<int, std::vector<LaneRecord>> lanes;  ///< by number, 1 to `kLanes`
    LaneResult result;
};

}  // namespace kingdoms
