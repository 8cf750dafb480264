#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// Where gear comes from, and the room for it: the armory, the emporium, the scouts and the warehouse.
class ArmoryArea final : public Area {
public:
    explicit ArmoryArea(World& home);

    void onNewDay(Player& player) override;

private:
    Value stock(Player& player);
    Value buy(Player& player, const Value& params);
    Value expand(Player& player);
    Value emporium(Player& player);
    Value buyInEmporium(Player& player, const Value& params);
    Value scouts(Player& player);
    Value sendScout(Player& player, const Value& params);

    bool isInStock(const Player& player, const data::GearType& type) const;
    const data::GearType& rollFind(const data::Scout& scout);
};

}  // namespace kingdoms::standin
