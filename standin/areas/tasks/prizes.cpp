/*
 * Applies a prize to the player's record and tests whether a goal is met, with one switch case for
 * each kind.
 */
#include "standin/areas/tasks/prizes.h"

#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

// Stones pile up in a single buff of one type. When the player has none yet, insert returns the
// new entry, so the addition below works for both cases.
void bless(World& world, Player& player, int stones) {
    constexpr const char* kDropBuff = "2";
    auto buff = std::ranges::find(player.buffs, kDropBuff, &Buff::typeId);
    if (buff == player.buffs.end())
        buff = player.buffs.insert(buff, {.id = world.newId(), .userId = player.id(), .typeId = kDropBuff});
    buff->num += stones;
}

}  // namespace

void award(World& world, Player& player, const Prize& prize) {
    using Kind = Prize::Kind;
    // An unknown gear id yields null. That matters only for the two gear kinds, whose loop then
    // hands out nothing; the others ignore it.
    const data::GearType* gear = world.tables().gearTypes.find(prize.gearId);
    switch (prize.kind) {
        case Kind::Silver: player.addSilver(prize.amount); break;
        case Kind::Gold: player.user.goldCoin += prize.amount; break;
        case Kind::Exploit: player.user.exploit += prize.amount; break;
        case Kind::Repute: addRepute(world.tables(), player, prize.amount); break;
        case Kind::Mobility: player.user.currMobility += prize.amount; break;
        case Kind::Levies: player.extend.levyTimesRemaining += prize.amount; break;
        case Kind::LegacyOrders: player.extend.legacyOrder += prize.amount; break;
        case Kind::Spins: player.extend.turntableRemainingTimes += prize.amount; break;
        case Kind::Blessings: bless(world, player, prize.amount); break;
        case Kind::Gear:
        case Kind::GearPieces:
            // The amount counts copies here: 3 means three separate calls, not one item with a
            // count of 3.
            for (int i = 0; gear && i < prize.amount; ++i)
                (prize.kind == Kind::Gear ? addGear : addGearPiece)(world, player, *gear);
    }
}

bool hasReached(Player& player, const Goal& goal) {
    using Kind = Goal::Kind;
    switch (goal.kind) {
        // Looking up a deed that was never done enters it with 0, so this check can write to the
        // tally and needs a mutable player.
        case Kind::Deeds: return player.state<DeedTally>()[goal.deed] >= goal.count;
        case Kind::BuildingLevel: return player.buildingLevel(goal.subject) >= goal.count;
        case Kind::ArmyBeaten: return player.beatenArmies.contains(goal.subject);
        case Kind::HeroLevel:
            return std::ranges::any_of(player.heroes,
                                       [&](const Hero& hero) { return hero.level >= goal.count; });
        case Kind::HeroCount: return std::ssize(player.heroes) >= goal.count;
        case Kind::ResearchLevel: return player.researchLevel(goal.subject) >= goal.count;
        case Kind::Nobility: return player.user.nobilityId >= goal.count;
    }
    // Reached only when the kind holds a value outside the enum.
    return false;
}

}  // namespace kingdoms::standin
