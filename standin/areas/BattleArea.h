#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// Battle reports, campaigns, team battles and war rooms.
class BattleArea final : public Area {
public:
    explicit BattleArea(World& home);

private:
    Value report(Player& player, const Value& params);
    Value teamListUpdate(Player& player);
};

}  // namespace kingdoms::standin
