/*
 * Answers the one request for a battle report by looking it up under the hash that the client
 * sends, and refuses a hash without a report.
 */
#include "standin/areas/BattleArea.h"

namespace kingdoms::standin {

BattleArea::BattleArea(World& home) : Area(home) {
    on(protocol::C_BATTLE_GET_REPORT, &BattleArea::report);
}

Value BattleArea::report(Player& /*player*/, const Value& params) {
    constexpr int kUnknownReport = 1;
    const Value data = world.findReport(params["hash"].asText());
    if (data.isAbsent()) return refuse(kUnknownReport);
    return {{"data", data}};
}

}  // namespace kingdoms::standin
