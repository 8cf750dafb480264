#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// Hands out the reports of fought battles.
class BattleArea final : public Area {
public:
    explicit BattleArea(World& home);

private:
    Value report(Player& player, const Value& params);
};

}  // namespace kingdoms::standin
