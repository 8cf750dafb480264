#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The world map: its cities and farms, investing, harvesting and declaring war.
class WorldArea final : public Area {
public:
    explicit WorldArea(World& home);

    void onNewWorld() override;
    void onNewDay(Player& player) override;

private:
    Value worldInfo(Player& player);
    Value cityDetail(Player& player, const Value& params);
    Value invest(Player& player, const Value& params);
    Value invade(Player& player, const Value& params);
    Value farmDetail(Player& player, const Value& params);
    Value harvest(Player& player, const Value& params);
    Value applyForWar(Player& player, const Value& params);
    Value abandonFarm(Player& player, const Value& params);

    Value cityValue(const Player& player, const data::WorldCity& city);
    Value farmValue(int farmId);
    /// The `ret` with which an invasion would be refused; 0 when the city is open to one.
    int obstacleToInvading(const Player& player, const data::WorldCity& city);
    bool holdsFarm(const Player& player, int farmId);
};

}  // namespace kingdoms::standin
