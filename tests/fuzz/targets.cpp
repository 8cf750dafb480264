#include "fuzz/targets.h"

#include <fmt/core.h>

#include <set>

#include "runtime/LibSocket.h"
#include "scenes/battle/playback/LaneBattleReport.h"
#include "scenes/battle/playback/SingleBattleReport.h"
#include "support/RuntimeRig.h"

namespace kingdoms {
namespace {

void require(bool isKept, std::string_view promise) {
    if (isKept) return;
    fmt::print(stderr, "broken promise: {}\n", promise);
    std::abort();
}

void requireOwnPositions(const auto& units) {
    std::set<int> taken;
    for (const auto& unit : units) {
        require(unit.position >= 1 && unit.position <= 9 && taken.insert(unit.position).second,
                "each unit has a position of its own");
    }
}

/// The first byte says in how large pieces the rest arrives, at a client that is logged in.
void feedFrames(std::string_view input) {
    if (input.empty()) return;
    RuntimeRig rig({.windowSize = {48, 32}});
    rig.logIn();
    const std::size_t piece = static_cast<unsigned char>(input.front()) + 1U;
    for (std::size_t start = 1; start < input.size(); start += piece)
        rig.client.libSocket.handle_recv_message(input.substr(start, piece));
    rig.tick();
}

void feedSingleReport(std::string_view input) {
    const auto report = SingleBattleReport::parse(Value::parse(input).value_or(Value()));
    if (!report) return;
    requireOwnPositions(report->attacker.units);
    requireOwnPositions(report->defender.units);
    require(std::holds_alternative<singleRecord::End>(report->records.back()), "a battle ends");
}

void feedLaneReport(std::string_view input) {
    const auto report = LaneBattleReport::parse(Value::parse(input).value_or(Value()));
    if (!report) return;
    for (const auto* side : {&report->attackers, &report->defenders}) {
        for (const LaneTroop& troop : *side) requireOwnPositions(troop.soldiers);
    }
    require(report->lanes.begin()->first >= 1 && report->lanes.rbegin()->first <= LaneBattleReport::kLanes,
            "the lanes exist");
}

constexpr std::array kTargets{FuzzTarget{"frames", feedFrames}, FuzzTarget{"singleReport", feedSingleReport},
                              FuzzTarget{"laneReport", feedLaneReport}};

}  // namespace

std::span<const FuzzTarget> fuzzTargets() {
    return kTargets;
}

}  // namespace kingdoms
