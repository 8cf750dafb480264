#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The silver mines of the world cities. A player holds one at a time, and is paid when the holding ends.
class SilverMineArea final : public Area {
public:
    explicit SilverMineArea(World& home);

    void onNewWorld() override;
    void onTick() override;

private:
    struct Site;
    struct Holding;
    struct Holdings;

    Value zone(Player& player, const Value& params);
    Value occupy(Player& player, const Value& params);
    Value giveUp(Player& player, const Value& params);

    std::optional<Site> siteOf(const Value& cityId, const Value& params) const;
    /// Silver an hour.
    int outputOf(const Site& site) const;
    Value mineValue(const Site& site);
    /// Null for a mine that nobody holds.
    Player* holderOf(const Site& site);
    void take(const Player& player, const Site& site, Seconds length);
    /// Pays the player for the time that it has held its mine, and frees the mine.
    void release(Player& player);
    void settleSimulatedPlayers();
};

}  // namespace kingdoms::standin
