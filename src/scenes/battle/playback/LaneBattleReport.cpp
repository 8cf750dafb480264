/*
 * Turns a battle report made of nested, positional lists into typed troops, lanes and a result.
 * `parse` reads both sides and the winner first, then the reward, then each lane's records. A
 * malformed troop or lane rejects the whole report, while a record of an unknown kind is kept as
 * `Unknown`.
 */
#include "scenes/battle/playback/LaneBattleReport.h"

#include <algorithm>

namespace kingdoms {
namespace {

using namespace laneRecord;

// The elements of a troop and of a soldier group, counted from 1.
enum TroopElement {
    TROOP_ID = 1,
    TROOP_AVATAR,
    TROOP_ATTACK_LEVEL,
    TROOP_DEFEND_LEVEL,
    TROOP_NAME,
    TROOP_LEVLE,
    TROOP_SOLDIERS
};
enum SoldierElement { SOLDIER_CURR_COUNT = 1, SOLDIER_MAX_COUNT, SOLDIER_ID, SOLDIER_POSITION };

enum Kind {
    ACTION_INTO_BATTLE = 1,
    kStrike = 2,
    ACTION_END_ROUND = 3,
    ACTION_CHANGE_CHANNEL = 4,
    ACTION_END_CHANNEL = 7
};

constexpr int kSpots = 9;
// These two limits are checked before a list is read, so an oversized one is turned away without
// being copied.
constexpr int kMaxTroops = 200;
constexpr int kMaxRecords = 5000;
/// Strike codes above this are the attacker's.
constexpr int kAttackerStrikes = 10;

Value element(const Value& list, int number) {
    // Positions in the report count from 1 and the list from 0, so element 1 is `at(0)`.
    return list.at(number - 1);
}

Camp attackerIf(bool condition) {
    return condition ? Camp::CAMP_ATTACKER : Camp::CAMP_DEFENDER;
}

std::optional<LaneTroop> readTroop(const Value& data, int slot) {
    const Value soldiers = element(data, TROOP_SOLDIERS);
    if (!soldiers.isArray()) return std::nullopt;
    LaneTroop troop{slot, element(data, TROOP_ID).asInt(), element(data, TROOP_NAME).asText(), {}};
    for (const Value& soldier : soldiers.items()) {
        if (soldier.isAbsent()) continue;
        const int spot = element(soldier, SOLDIER_POSITION).asInt();
        const bool isTaken = std::ranges::count(troop.soldiers, spot, &LaneSoldier::position) > 0;
        // A spot outside 1 to 9, or one used twice, fails the troop and, through `readTroops`, the
        // whole report.
        if (spot < 1 || spot > kSpots || isTaken) return std::nullopt;
        troop.soldiers.push_back({.currHp = element(soldier, SOLDIER_CURR_COUNT).asInt(),
                                  .maxHp = element(soldier, SOLDIER_MAX_COUNT).asInt(),
                                  .soldierClass = element(soldier, SOLDIER_ID).asInt(),
                                  .position = spot});
    }
    return troop;
}

std::optional<std::vector<LaneTroop>> readTroops(const Value& data) {
    if (!data.isArray() || data.size() > kMaxTroops) return std::nullopt;
    std::vector<LaneTroop> troops;
    for (int slot = 1; slot <= data.size(); ++slot) {
        // An empty place is skipped but still counted: in a list of troop, nothing, troop, the
        // slots are 1 and 3.
        if (element(data, slot).isAbsent()) continue;
        auto troop = readTroop(element(data, slot), slot);
        if (!troop) return std::nullopt;
        troops.push_back(std::move(*troop));
    }
    return troops;
}

LaneRecord readRecord(const Value& data) {
    const auto number = [&](int index) { return element(data, index).asInt(); };
    switch (number(1)) {
        // Only a side that is present and 0 means the attacker; a missing one falls to the
        // defender.
        case ACTION_INTO_BATTLE: return Entry{attackerIf(element(data, 2).toInt() == 0), number(3)};
        case kStrike: {
            // One code holds both side and spot: 13 is the attacker's spot 3, and 4 is the
            // defender's spot 4.
            const bool byAttacker = number(2) > kAttackerStrikes;
            return Strike{attackerIf(byAttacker), number(2) - (byAttacker ? kAttackerStrikes : 0), number(3)};
        }
        case ACTION_END_ROUND: return DuelEnd{attackerIf(number(2) == 1), number(5) == 1};
        // 3 becomes lane 4, and 9 is capped to 5 and becomes 6, which names no lane. Capping
        // before adding also keeps a huge number from overflowing.
        case ACTION_CHANGE_CHANNEL: return LaneChange{std::min(number(3), LaneBattleReport::kLanes) + 1};
        case ACTION_END_CHANNEL: return End{};
        default: return Unknown{};
    }
}

}  // namespace

std::optional<LaneBattleReport> LaneBattleReport::parse(const Value& data) {
    auto attackers = readTroops(element(data, 1));
    auto defenders = readTroops(element(data, 2));
    // Left empty when missing, rather than defaulted, so that a report without a winner can be
    // told apart and rejected.
    const std::optional<int> winner = element(element(data, 4), 2).toInt();
    if (!attackers || !defenders || !winner) return std::nullopt;

    // Not checked like the troops and the winner: a missing reward does not reject the report.
    const Value reward = element(data, 5);
    LaneBattleReport report{.attackers = std::move(*attackers),
                            .defenders = std::move(*defenders),
                            .result = {.winner = *winner,
                                       .exploit = element(reward, 2).asInt(),
                                       .gearId = element(reward, 3).asInt(),
                                       .hasFragment = element(reward, 4).asNumber() > 0,
                                       .silver = element(reward, 7).asInt()}};
    for (int lane = 1; lane <= kLanes; ++lane) {
        const Value records = element(element(data, 3), lane);
        // A missing lane gets no entry, but one that is present and not a list rejects the report.
        if (records.isAbsent()) continue;
        if (!records.isArray() || records.size() > kMaxRecords) return std::nullopt;
        // Creates the entry even for an empty list, so a lane without records still counts in the
        // final check.
        std::vector<LaneRecord>& list = report.lanes[lane];
        for (const Value& record : records.items()) {
            if (record.isPresent()) list.push_back(readRecord(record));
        }
    }
    if (report.lanes.empty()) return std::nullopt;
    return report;
}

}  // namespace kingdoms
