#pragma once

#include "standin/Area.h"
#include "standin/areas/MineWarBoard.h"
#include "standin/battle/Side.h"

namespace kingdoms::standin {

/// The mine war: the players' commands, and the simulated players who fight it around them.
class MineWarArea final : public Area {
public:
    explicit MineWarArea(World& home);

    void onNewWorld() override { onTick(); }
    void onTick() override;
    void onLogout(Player& player) override;

    /// Their sides, with cheers and wounds counted in. Each is the more wounded for it.
    std::vector<Side> sendIntoBattle(const std::vector<Player*>& players);
    /// Fights for a cell, against those who stand there or else its guards. Returns the attacker's reply.
    Value fightFor(Player& attacker, const data::MineCell& cell, bool advances);
    /// Holds up the digging of the enemies on a cell.
    void disturb(const Player& by, const data::MineCell& cell);
    /// Gives a cell to a country, and tells those present.
    void setOwner(const data::MineCell& cell, int countryId);

private:
    using Command = Value (MineWarArea::*)(Player&, Miner&, const data::MineCell&);

    static constexpr Seconds kWalkRest = 6;

    // Commands
    Value isStarted(Player& player);
    Value enter(Player& player);
    Value leave(Player& player);
    Value cheer(Player& player, const Value& params);
    Value recruit(Player& player);
    /// Runs a command of a player who is in the war, on the cell that the request names.
    template <Command command>
    Value onCell(Player& player, const Value& params);
    Value move(Player& player, Miner& miner, const data::MineCell& cell);
    Value dig(Player& player, Miner& miner, const data::MineCell& cell);
    Value attack(Player& player, Miner& miner, const data::MineCell& cell);
    Value ambush(Player& player, Miner& miner, const data::MineCell& cell);
    Value harry(Player& player, Miner& miner, const data::MineCell& cell);
    Value march(Player& player, Miner& miner, const data::MineCell& cell);
    Value lookAround(Player& player, Miner& miner, const data::MineCell& cell);

    // The board (MineWarSimulation.cpp)
    MineWarBoard& board() { return world.state<MineWarBoard>(); }
    /// Null unless the player is in the war.
    Miner* minerOf(const Player& player);
    const data::MineCell& cellOf(const Miner& miner) const { return *tables.mineMap.find(miner.cell); }
    const data::MineCell& homeOf(int countryId) const;
    bool isHostile(const Player& player, const data::MineCell& cell);
    bool isNextTo(const Miner& miner, const data::MineCell& cell) const {
        return cellOf(miner).touches(cell);
    }
    std::vector<Player*> playersOn(const data::MineCell& cell);
    Value occupancy();
    Value capacities();
    int capacityOf(int level) { return level == 0 ? 0 : 1 + level + board().richness; }
    void tellMiners(int op, const Value& fields);
    /// Puts the hero on a cell, which it claims if nobody holds it.
    void place(const Player& player, const data::MineCell& cell, Seconds rest);
    void beginWar(Seconds start);
    void takeTurn();
    void moveSimulatedPlayer();
    void threatenRealPlayer();
    void weighCountries();
};

}  // namespace kingdoms::standin
