/*
 * Runs a whole battle in one call and, as a separate step, pays out a reward. Both kinds of fight
 * work on their own copies of the sides, so the caller gets the survivors through the outcome
 * alone, along with the id of the stored report. `grant` looks at the reward and not at who won,
 * so checking for a win is up to its caller.
 */
#include "standin/battle/battle.h"

#include "standin/battle/LaneFight.h"
#include "standin/battle/SingleFight.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

int hpOf(const std::vector<Side>& sides) {
    int hp = 0;
    for (const Side& side : sides) hp += side.hp();
    return hp;
}

}  // namespace

Outcome fightSingle(World& world, Side attacker, Side defender, const Reward& reward) {
    SingleFight fight(world.random(), attacker, defender);
    const Value report = fight.run(reward);
    // Braced initialisers run from top to bottom, so the result and the losses are read through
    // the fight's references before the sides are moved out.
    return {.won = fight.isWon(),
            .attackerLosses = fight.attackerLosses(),
            .defenderLosses = fight.defenderLosses(),
            .reportId = world.storeReport(ReportKind::Single, report),
            .attackers = {std::move(attacker)},
            .defenders = {std::move(defender)}};
}

Outcome fightInLanes(World& world, std::vector<Side> attackers, std::vector<Side> defenders,
                     const Reward& reward) {
    const int attackerHp = hpOf(attackers);
    const int defenderHp = hpOf(defenders);
    LaneFight fight(world.random(), attackers, defenders);
    const Value report = fight.run(reward);
    const int attackerLosses = attackerHp - hpOf(attackers);
    const int defenderLosses = defenderHp - hpOf(defenders);
    return {.won = fight.isWon(),
            .attackerLosses = attackerLosses,
            .defenderLosses = defenderLosses,
            .reportId = world.storeReport(ReportKind::Lane, report),
            .attackers = std::move(attackers),
            .defenders = std::move(defenders)};
}

void grant(World& world, Player& player, const Reward& reward) {
    const data::Tables& tables = world.tables();
    player.user.exploit += reward.exploit;
    player.addSilver(reward.silver);
    // An id that the table lacks gives nothing.
    if (const data::GearType* type = tables.gearTypes.find(reward.gearId)) addGear(world, player, *type);
    if (const data::GearType* type = tables.gearTypes.find(reward.pieceId))
        addGearPiece(world, player, *type);
    // Sets the count instead of adding to it, so granting twice leaves the same number.
    if (reward.tokenHero > 0) player.heroTokens[reward.tokenHero] = reward.tokens;
}

}  // namespace kingdoms::standin
