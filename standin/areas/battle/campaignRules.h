#pragma once

#include "standin/World.h"
#include "standin/battle/Reward.h"

/// What fighting a campaign army alone and in a team have in common.
namespace kingdoms::standin {

enum class ArmyStatus { Conquered, Next, Repeatable, OutOfReach };

/// In marching order.
std::vector<const data::Army*> armiesOf(const data::Tables& tables, int campaignId);
/// A campaign opens when every single army of the main-line campaign before it is beaten.
bool isOpen(const data::Tables& tables, const Player& player, const data::Campaign& campaign);
/// The armies of an open campaign are met one by one. Ordinary ones are conquered; the others rally again.
ArmyStatus statusOf(const data::Tables& tables, const Player& player, const data::Army& army);

/// Whether the player holds a blessing, which makes the next drop certain.
bool isBlessed(const Player& player);
/// The army's exploit and, with luck or a blessing, its gear.
Reward rollSpoils(World& world, const data::Army& army, bool blessed);
/// Marks the army beaten and grants the reward. A drop uses up one blessing.
void claimVictory(World& world, Player& player, const data::Army& army, const Reward& reward);
/// Takes a point of mobility and starts the order cooldown.
void tireArmy(World& world, Player& player);

}  // namespace kingdoms::standin
