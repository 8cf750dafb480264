#include "standin/areas/BattleArea.h"

namespace kingdoms::standin {

BattleArea::BattleArea(World& home) : Area(home) {
    on(protocol::C_BATTLE_GET_REPORT, &BattleArea::report);
    on(protocol::C_BATTLE_UPDATA_LIST, &BattleArea::teamListUpdate);
}

Value BattleArea::report(Player& /*player*/, const Value& params) {
    constexpr int kUnknownReport = 1;
    const Value data = world.findReport(params["hash"].asText());
    if (data.isAbsent()) return refuse(kUnknownReport);
    return {{"data", data}};
}

Value BattleArea::teamListUpdate(Player& /*player*/) {
    return {};
}

}  // namespace kingdoms::standin
