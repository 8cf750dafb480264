/*
 * Turns the positional arrays of a battle report into typed sides and records. parse() reads both
 * sides, then each record through readRecord(), which picks a reader by the record's first number.
 * A malformed side or record list fails the whole report, while a record of an unknown kind stays
 * in the list as Unknown.
 */
#include "scenes/battle/playback/SingleBattleReport.h"

#include <algorithm>

namespace kingdoms {
namespace {

using namespace singleRecord;

// The values are the numbers that records begin with, counted on from 1, so an entry put in the
// middle would renumber all those after it.
enum Kind { kAttack = 1, kBuff, kHits, kPause, kShortPause, kEnd, kReward };

constexpr int kPositions = 9;
constexpr int kMaxRecords = 5000;
// Room for each front once. A longer target list is cut to this, whereas too many records reject
// the report.
constexpr int kMaxTargets = 2 * kPositions;
constexpr int kLastHitResult = 4;
constexpr int kDefaultHp = 1000;

std::optional<SingleBattleSide> readSide(const Value& data) {
    if (!data.at(2).isArray()) return std::nullopt;
    SingleBattleSide side{.name = data.at(0).asText(), .level = data.at(1).asInt()};
    for (const Value& unit : data.at(2).items()) {
        if (unit.isAbsent()) continue;
        const int position = unit.at(9).asInt();
        const bool isTaken = std::ranges::count(side.units, position, &SingleBattleUnit::position) > 0;
        // Positions become front keys: a repeated one would replace a front, and an attacker at 11
        // would take the key of the defender at 1.
        if (position < 1 || position > kPositions || isTaken) return std::nullopt;
        // With neither number given the unit has 1000 of 1000; with only a maximum of 500 it has
        // 500 of 500.
        const int maxHp = unit.at(7).asInt(kDefaultHp);
        side.units.push_back({.soldierId = unit.at(4).asInt(),
                              .skillId = unit.at(5).asInt(),
                              .hp = unit.at(6).asInt(maxHp),
                              .maxHp = maxHp,
                              .morale = unit.at(8).asInt(),
                              .position = position});
    }
    return side;
}

Attack readAttack(const Value& data) {
    const int mode = data.at(3).asInt();
    return {.key = data.at(1).asInt(),
            .isCritical = data.at(2).asInt() == 1,
            .mode = mode == 3   ? Mode::Magic
                    : mode == 2 ? Mode::Tactics
                                : Mode::General,
            .effect = data.at(4).toInt(),
            .moraleChange = data.at(6).asInt()};
}

int targetCount(const Value& data) {
    return std::min(data.at(1).size(), kMaxTargets);
}

// For keys [11, 12], effect 40, operations [2, 1] and hp changes [0, -30], front 11 gains buff 40,
// while front 12 loses it and 30 hp.
Buff readBuff(const Value& data) {
    using Operation = Buff::Operation;
    Buff buff{.effect = data.at(2).asInt()};
    for (int n = 0; n < targetCount(data); ++n) {
        const int operation = data.at(3).at(n).asInt();
        buff.targets.push_back({.key = data.at(1).at(n).asInt(),
                                .operation = operation == 1   ? Operation::Remove
                                             : operation == 2 ? Operation::Add
                                                              : Operation::Missed,
                                .hpChange = data.at(4).at(n).asInt()});
    }
    return buff;
}

Hits readHits(const Value& data) {
    Hits hits;
    for (int n = 0; n < targetCount(data); ++n) {
        // UISinglePVE::hitResult() adds the result to an effect id, so one outside 0 to 4 is read
        // as 0 rather than reaching some other effect.
        const int result = data.at(2).at(n).asInt();
        hits.targets.push_back({.key = data.at(1).at(n).asInt(),
                                .result = result >= 0 && result <= kLastHitResult ? result : 0,
                                .hpChange = data.at(3).at(n).asInt(),
                                .moraleChange = data.at(4).at(n).asInt()});
    }
    return hits;
}

SingleBattleRecord readRecord(const Value& data) {
    const auto number = [&](int index) { return data.at(index).asInt(); };
    switch (number(0)) {
        case kAttack: return readAttack(data);
        case kBuff: return readBuff(data);
        case kHits: return readHits(data);
        case kPause: return Pause{};
        case kShortPause: return Pause{.isShort = true};
        case kEnd: return End{number(1), number(2), number(3)};
        case kReward: return Reward{number(1), number(2), number(3), number(5), number(6)};
        default: return Unknown{};
    }
}

}  // namespace

std::optional<SingleBattleReport> SingleBattleReport::parse(const Value& data) {
    auto attacker = readSide(data.at(0));
    auto defender = readSide(data.at(1));
    const Value records = data.at(2);
    if (!attacker || !defender || !records.isArray() || records.size() > kMaxRecords) return std::nullopt;

    SingleBattleReport report{.attacker = std::move(*attacker), .defender = std::move(*defender)};
    for (const Value& record : records.items()) {
        if (record.isPresent()) report.records.push_back(readRecord(record));
    }
    const std::size_t count = report.records.size();
    // Absent entries are already dropped, so any after the end record do not count. The closing
    // records are kept apart because a skip shows them without playing the rest.
    const End* end = count > 0 ? std::get_if<End>(&report.records.back()) : nullptr;
    if (!end) return std::nullopt;
    report.end = *end;
    if (const Reward* reward = count > 1 ? std::get_if<Reward>(&report.records[count - 2]) : nullptr)
        report.reward = *reward;
    return report;
}

}  // namespace kingdoms
