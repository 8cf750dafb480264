#pragma once

#include <string>
#include <vector>

#include "standin/World.h"
#include "standin/battle/Reward.h"
#include "standin/battle/Side.h"

/// Battles: a small simulation on the world's random source, which leaves a report for the client to play.
namespace kingdoms::standin {

struct Outcome {
    bool won = false;  ///< by the attacker
    int attackerLosses = 0;
    int defenderLosses = 0;
    std::string reportId{};
    /// The sides as the battle left them, in the order given. They can fight on as they are.
    std::vector<Side> attackers{};
    std::vector<Side> defenders{};
};

// Both store the report, with the reward when the attacker won. Neither changes a player: see `grant`.
Outcome fightSingle(World& world, Side attacker, Side defender, const Reward& reward = {});
/// The troops enter the lanes in the order given. The attackers win by beating every defender.
Outcome fightInLanes(World& world, std::vector<Side> attackers, std::vector<Side> defenders,
                     const Reward& reward = {});

/// Gives the player what the reward names.
void grant(World& world, Player& player, const Reward& reward);

}  // namespace kingdoms::standin
