/*
 * Derives a player's progress through the campaigns from the set of beaten army ids, and turns a
 * victory into loot. Single armies gate the rest: they unlock one another in table order, then the
 * team armies of their campaign, and those of a main-line campaign unlock what comes after it.
 * After a win, rollSpoils draws the reward and claimVictory books that same reward.
 */
#include "standin/areas/battle/campaignRules.h"

#include "standin/battle/battle.h"

namespace kingdoms::standin {
namespace {

constexpr const char* kDropBuff = "2";
constexpr double kDropChance = 0.3;
constexpr Seconds kOrderCooldown = 30;

/// The first single army of the campaign that the player has not beaten, or null.
const data::Army* nextArmy(const data::Tables& tables, const Player& player, int campaignId) {
    for (const data::Army* army : armiesOf(tables, campaignId)) {
        if (!army->isTeam() && !player.beatenArmies.contains(army->army_id)) return army;
    }
    return nullptr;
}

}  // namespace

// The order is that of battleArmyTable, and the pointers lead into that table.
std::vector<const data::Army*> armiesOf(const data::Tables& tables, int campaignId) {
    std::vector<const data::Army*> armies;
    for (const data::Army& army : tables.battleArmyTable) {
        if (army.campaignId == campaignId) armies.push_back(&army);
    }
    return armies;
}

bool isOpen(const data::Tables& tables, const Player& player, const data::Campaign& campaign) {
    // Walks down the ids until the nearest main-line campaign decides. For campaign 5, with 4 off
    // the main line and 3 on it, only 3 counts. An id without a campaign ends the walk and leaves
    // this one open.
    for (int id = campaign.campaignId - 1; const auto* earlier = tables.campaignIndexTable.find(id); --id) {
        if (earlier->isMainLine) return nextArmy(tables, player, id) == nullptr;
    }
    return true;
}

ArmyStatus statusOf(const data::Tables& tables, const Player& player, const data::Army& army) {
    if (player.beatenArmies.contains(army.army_id))
        return army.quality == 0 ? ArmyStatus::Conquered : ArmyStatus::Repeatable;
    const data::Campaign* campaign = tables.campaignIndexTable.find(army.campaignId);
    const data::Army* next = nextArmy(tables, player, army.campaignId);
    // With no single army left to beat, all unbeaten team armies are in reach at once. Addresses
    // are compared, so the army must be the table's own row, not a copy.
    const bool isReached = campaign && isOpen(tables, player, *campaign) && (!next || next == &army);
    return isReached ? ArmyStatus::Next : ArmyStatus::OutOfReach;
}

bool isBlessed(const Player& player) {
    return std::ranges::any_of(player.buffs,
                               [](const Buff& buff) { return buff.typeId == kDropBuff && buff.num > 0; });
}

Reward rollSpoils(World& world, const data::Army& army, bool blessed) {
    Reward reward{.exploit = army.exploit};
    const data::GearType* gear = world.tables().gearTypes.find(army.fallEquipId);
    // A blessing skips the draw. Gear that consists of several pieces fills pieceId instead of
    // gearId.
    if (gear && (blessed || world.random().chance(kDropChance)))
        (gear->maxPiece > 1 ? reward.pieceId : reward.gearId) = gear->id;
    return reward;
}

void claimVictory(World& world, Player& player, const data::Army& army, const Reward& reward) {
    player.beatenArmies.insert(army.army_id);
    grant(world, player, reward);
    const auto blessing = std::ranges::find(player.buffs, kDropBuff, &Buff::typeId);
    const bool hasDropped = reward.gearId != 0 || reward.pieceId != 0;
    // A count of 2 falls to 1 and stays; 1 falls to 0 and the buff goes. The test for the end must
    // precede the decrement.
    if (hasDropped && blessing != player.buffs.end() && --blessing->num <= 0) player.buffs.erase(blessing);
}

void tireArmy(World& world, Player& player) {
    player.user.currMobility = std::max(0, player.user.currMobility - 1);
    // The tutorial's attacks follow each other too closely for a rest.
    if (player.extend.isNewGuide != 0)
        world.startCooldown(player.cooldown(data::COOLDOWN_ORDER), kOrderCooldown);
}

}  // namespace kingdoms::standin
