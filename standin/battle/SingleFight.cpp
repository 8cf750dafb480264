/*
 * Fights one side against another for up to twenty rounds and records every step for playback. In
 * a round the living units of both sides act by turns; takeTurn first settles an affliction, then
 * picks an action by the unit's skill and morale. Each action writes its attack record before its
 * hits, and the record helpers also apply the morale changes they write, so state and report stay
 * in step. Hp is changed by the actions themselves, in the callers' sides.
 */
#include "standin/battle/SingleFight.h"

#include <algorithm>
#include <array>

namespace kingdoms::standin {
namespace {

// The first number of each record, which tells how to read the rest.
enum Record { kAttack = 1, kBuff = 2, kHits = 3, kPause = 4, kEnd = 6, kReward = 7 };
enum Mode { kGeneral = 1, kTactics = 2, kMagic = 3 };
enum Operation { kRemove = 1, kAdd = 2, kMissed = 3 };
enum HitResult { kPlain = 0, kBlock = 1, kDodge = 2, kFail = 3, kCounter = 4 };
enum Result { kWon = 1, kLost = 2, kDrawn = 3 };
// The first five go into buff records, the last two into attack records as the look of a blow.
// Blessed is for show: it never enters afflictions_.
enum Effect {
    kBurning = 1,
    kDazed = 2,
    kPoisoned = 3,
    kChained = 4,
    kBlessed = 5,
    kSlash = 1000,
    kBlast = 1001
};

// Keeps the sides' keys apart: position 2 is key 2 for the attacker and 12 for the defender.
constexpr int kDefenderKeys = 10;
constexpr int kMaxRounds = 20;
constexpr int kFullMorale = 100;
// Gained by the striker and by a target that is hit. A unit that starts at 50 is full after any
// two of these.
constexpr int kMoralePerBlow = 25;
constexpr int kHealingSkill = 3001;
constexpr int kSiegeClass = 4;

constexpr double kCriticalPower = 1.5;
constexpr double kBlockedPower = 0.5;
constexpr double kCounterPower = 0.4;
constexpr double kBarragePower = 0.7;
constexpr double kTacticsPower = 1.7;
constexpr double kSpellPower = 1.05;
constexpr double kSpellFailure = 0.08;
constexpr double kAfflictionChance = 0.5;

/// What a spell looks like, whether it strikes a whole column, and what it may leave behind.
struct Spell {
    int skillId;
    int effect;
    bool isWide;
    // Zero leaves nothing behind.
    int affliction;
};
constexpr Spell kSpells[] = {
    {3002, 3002, false, kBurning}, {3003, 3008, false, kDazed},   {3004, 3016, false, kPoisoned},
    {3005, 3007, false, kDazed},   {3006, 3006, true, 0},         {3007, 3007, false, 0},
    {3008, 3008, true, 0},         {3009, 3009, true, 0},         {3011, 3011, false, kChained},
    {3015, 3015, true, kBurning},  {3016, 3016, true, kPoisoned}, {3017, 3016, false, kChained}};

// A skill without an entry is cast as the first spell in the list.
const Spell& spellOf(int skillId) {
    const auto* spell = std::ranges::find(kSpells, skillId, &Spell::skillId);
    return spell == std::end(kSpells) ? kSpells[0] : *spell;
}

bool isBarrage(int skillId) {
    return skillId == 1007 || skillId == 1008;
}

/// The living units of a side that share a row or a column with `one`, which comes first.
std::vector<Unit*> inLineWith(Side& side, Unit& one, int (*line)(int)) {
    std::vector<Unit*> units{&one};
    for (Unit* unit : livingUnits(side)) {
        if (unit != &one && line(unit->position) == line(one.position)) units.push_back(unit);
    }
    return units;
}

/// A blow spread over several targets is weaker on each.
double spread(const std::vector<Unit*>& targets) {
    // One target takes the full blow, two take 2/3 each, three take half each. The total still
    // grows with the number of targets, from 1 to 1.5.
    return 2.0 / static_cast<double>(targets.size() + 1);
}

// Taken before the first round, so it shows the hp and morale that each unit starts with.
Value sideValue(const Side& side) {
    const Value units = Value::array();
    for (const Unit& unit : side.units) {
        units.push(Value::array({unit.id, unit.name, unit.avatar, unit.level, unit.soldierId, unit.skillId,
                                 unit.hp, unit.maxHp, unit.morale, unit.position}));
    }
    return Value::array({side.name, side.level, units});
}

}  // namespace

struct SingleFight::Hit {
    Unit* target = nullptr;
    int result = kPlain;
    // Kept as a positive number; recordHits writes it negated.
    int lost = 0;
    int morale = 0;
};

SingleFight::SingleFight(Random& random, Side& attacker, Side& defender)
    : random_(random),
      attacker_(attacker),
      defender_(defender),
      attackerHp_(attacker.hp()),
      defenderHp_(defender.hp()) {}

Value SingleFight::run(const Reward& reward) {
    // The record list takes its place as the third part here, before the rounds fill it.
    Value report = Value::array({sideValue(attacker_), sideValue(defender_), records_});
    for (int round = 0; round < kMaxRounds && !isOver(); ++round) playRound();
    if (isWon()) {
        records_.push(Value::array(
            {+kReward, reward.exploit, reward.gearId, reward.pieceId, 0, reward.tokenHero, reward.tokens}));
    }
    // A draw means that the rounds ran out with the fight still undecided.
    const int result = isWon() ? kWon : isOver() ? kLost : kDrawn;
    records_.push(Value::array({+kEnd, attackerLosses(), defenderLosses(), result}));
    return report;
}

bool SingleFight::isAttacker(const Unit& unit) const {
    // Compares addresses, because ids may repeat across the sides: mustered units count from 1 in
    // every army. The units must therefore stay where they are in memory during the fight.
    return std::ranges::any_of(attacker_.units, [&](const Unit& own) { return &own == &unit; });
}

int SingleFight::keyOf(const Unit& unit) const {
    return unit.position + (isAttacker(unit) ? 0 : kDefenderKeys);
}

Unit& SingleFight::targetOf(const Unit& unit) {
    return facingUnit(foesOf(unit), data::placeRow(unit.position));
}

/// The sides act by turns, with a breath after each exchange so that its numbers can be read.
void SingleFight::playRound() {
    // Both lists are fixed for the round. A unit that falls keeps its place in the order, and
    // takeTurn skips it. When the shorter list runs out, the other side's units act on their own.
    const Units attackers = livingUnits(attacker_);
    const Units defenders = livingUnits(defender_);
    for (std::size_t turn = 0; turn < std::max(attackers.size(), defenders.size()); ++turn) {
        for (const Units* units : {&attackers, &defenders}) {
            if (turn < units->size() && !isOver()) takeTurn(*(*units)[turn]);
        }
        recordPause();
    }
}

void SingleFight::takeTurn(Unit& unit) {
    // The fallen are sorted out first, so suffer only sees living units. It may also cost the unit
    // its turn.
    if (!unit.isAlive() || !suffer(unit)) return;
    const auto look = data::skillLook(unit.skillId);
    const data::SkillKind kind = look ? look->kind : data::SkillKind::Normal;
    const bool isRoused = unit.morale >= kFullMorale;
    // An aid that finds nobody to help returns false, and the unit goes on to a plain strike
    // instead of losing its turn.
    if (kind == data::SkillKind::Aid && (unit.skillId == kHealingSkill ? heal(unit) : rally(unit))) return;
    if (kind == data::SkillKind::Magic) return castSpell(unit);
    // Below full morale the unit falls through to a strike, which brings it 25 closer.
    if (kind == data::SkillKind::Tactics && isRoused) return useTactics(unit);
    if (isBarrage(unit.skillId) && isRoused) return barrage(unit);
    strike(unit);
}

/// An affliction takes its toll, never the last soldier, and ends. False when it costs the unit its turn.
bool SingleFight::suffer(Unit& unit) {
    // Extracting removes the entry, so an affliction acts on one turn only and the unit can then
    // be afflicted anew.
    const auto affliction = afflictions_.extract(&unit);
    if (!affliction) return true;
    const int effect = affliction.mapped();
    const bool isHeld = effect == kDazed || effect == kChained;
    // With 400 of 600 hp the toll is 50; with 30 left it is 29, which leaves one. Dazed and
    // chained units lose the turn but no hp.
    const int lost = isHeld ? 0 : std::min(unit.hp - 1, unit.maxHp / 12);
    unit.hp -= lost;
    recordBuff(unit, effect, kRemove, -lost);
    return !isHeld;
}

void SingleFight::strike(Unit& unit) {
    Unit& target = targetOf(unit);
    const bool isCritical = random_.chance(unit.knacks.critical);
    const int effect = data::soldierClass(unit.soldierId) == kSiegeClass ? kBlast : kSlash;
    recordAttack(unit, kGeneral, effect, kMoralePerBlow, isCritical);
    // A critical blow can be neither dodged nor blocked. A dodge gives the target no morale, but
    // the striker keeps the 25 already recorded.
    if (!isCritical && random_.chance(target.knacks.dodge)) return recordHits({{&target, kDodge}});

    const bool isBlocked = !isCritical && random_.chance(target.knacks.block);
    const double power = isCritical ? kCriticalPower : isBlocked ? kBlockedPower : 1;
    // The wound comes before the check for a counter, so a fallen target can't strike back. A
    // blocked blow isn't countered either.
    const int lost = wound(target, power * blow(random_, unit, target, &Might::general));
    const bool isCountered = !isBlocked && target.isAlive() && random_.chance(target.knacks.counter);
    recordHits({{&target, isBlocked ? kBlock : isCountered ? kCounter : kPlain, lost, kMoralePerBlow}});
    // The counter has 0.4 of a blow's power, gives no morale, and can't be dodged, blocked or
    // countered in turn.
    if (isCountered)
        recordHits(
            {{&unit, kPlain, wound(unit, kCounterPower * blow(random_, target, unit, &Might::general))}});
}

void SingleFight::barrage(Unit& unit) {
    // Spends all morale, including what lies above 100.
    recordAttack(unit, kGeneral, kBlast, -unit.morale);
    std::vector<Hit> hits;
    for (Unit* target : livingUnits(foesOf(unit))) {
        // Every living foe takes the same 0.7 share; unlike tactics and spells, it isn't thinned
        // out by the number of targets.
        const double amount = kBarragePower * blow(random_, unit, *target, &Might::general);
        hits.push_back({target, kPlain, wound(*target, amount)});
    }
    recordHits(hits);
    recordPause();
}

/// Tactics pierce a whole row. The client takes the morale itself, for each target.
void SingleFight::useTactics(Unit& unit) {
    const Units targets = inLineWith(foesOf(unit), targetOf(unit), data::placeRow);
    // The change is written as 0 because the loop below takes the morale once per target, as the
    // client does. Writing the cost here as well would count it twice.
    recordAttack(unit, kTactics, 0, 0);
    std::vector<Hit> hits;
    for (Unit* target : targets) {
        const double amount = kTacticsPower * spread(targets) * blow(random_, unit, *target, &Might::tactics);
        hits.push_back({target, kPlain, wound(*target, amount)});
        // With 225 morale and two targets, 25 is left; with 100 and two targets it stops at 0.
        unit.morale = std::max(0, unit.morale - kFullMorale);
    }
    recordHits(hits);
}

void SingleFight::castSpell(Unit& unit) {
    const Spell& spell = spellOf(unit.skillId);
    Unit& first = targetOf(unit);
    // The first target is in the list either way; a wide spell adds the living units that share
    // its column.
    const Units targets = spell.isWide ? inLineWith(foesOf(unit), first, data::placeColumn) : Units{&first};
    recordAttack(unit, kMagic, spell.effect, 0);
    // One roll decides for the whole spell. The attack is already recorded, so the failed cast is
    // still shown, with a single hit entry on the first target and no affliction.
    if (random_.chance(kSpellFailure)) return recordHits({{&first, kFail}});

    std::vector<Hit> hits;
    for (Unit* target : targets) {
        const double amount = kSpellPower * spread(targets) * blow(random_, unit, *target, &Might::magic);
        hits.push_back({target, kPlain, wound(*target, amount)});
    }
    recordHits(hits);
    // Even a wide spell can afflict only its first target, and only if that unit survived.
    if (spell.affliction != 0 && first.isAlive()) afflict(first, spell.affliction);
    recordPause();
}

void SingleFight::afflict(Unit& target, int effect) {
    // The roll comes first, so nothing is entered when it fails. A unit that is already afflicted
    // keeps what it has, and the attempt is shown as missed.
    const bool takesHold =
        random_.chance(kAfflictionChance) && afflictions_.try_emplace(&target, effect).second;
    recordBuff(target, effect, takesHold ? kAdd : kMissed);
}

/// False when no comrade is badly hurt.
bool SingleFight::heal(Unit& unit) {
    const auto health = [](const Unit* one) { return static_cast<double>(one->hp) / one->maxHp; };
    // The list holds at least the healer, who is alive. If the healer is the worst off, there is
    // no healing and the turn goes to a strike.
    Unit& patient = *std::ranges::min(livingUnits(friendsOf(unit)), {}, health);
    if (&patient == &unit || health(&patient) > 0.7) return false;
    // With 300 of 500 hp and a magic attack of 300, the patient gains min(200, 150) = 150.
    const int healed = std::min(patient.maxHp - patient.hp, static_cast<int>(unit.attack.magic / 2));
    patient.hp += healed;
    recordAttack(unit, kMagic, 0, 0);
    recordBuff(patient, kBlessed, kAdd, healed);
    recordPause();
    recordBuff(patient, kBlessed, kRemove);
    return true;
}

/// Fills the morale of a comrade who can spend it. False when there is none.
bool SingleFight::rally(Unit& unit) {
    const Units comrades = livingUnits(friendsOf(unit));
    // Takes the first match in the side's order, not the one with the least morale.
    const auto found = std::ranges::find_if(comrades, [](const Unit* one) {
        const auto look = data::skillLook(one->skillId);
        return look && look->kind == data::SkillKind::Tactics && one->morale < kFullMorale;
    });
    if (found == comrades.end()) return false;
    recordAttack(unit, kMagic, 0, 0);
    recordBuff(**found, kBlessed, kAdd);
    // The hit record carries no loss, only 100 morale on top of what is there: a comrade at 75
    // goes to 175.
    recordHits({{.target = *found, .morale = kFullMorale}});
    recordPause();
    recordBuff(**found, kBlessed, kRemove);
    return true;
}

void SingleFight::recordAttack(Unit& unit, int mode, int effect, int moraleChange, bool isCritical) {
    // Callers pass a change instead of setting morale themselves, so the unit and the record get
    // the same number.
    unit.morale += moraleChange;
    records_.push(Value::array({+kAttack, keyOf(unit), isCritical ? 1 : 0, mode, effect, 0, moraleChange}));
}

void SingleFight::recordHits(const std::vector<Hit>& hits) {
    // Four parallel lists, one entry per hit: key, result, hp change and morale change.
    const Value record =
        Value::array({+kHits, Value::array(), Value::array(), Value::array(), Value::array()});
    for (const Hit& hit : hits) {
        hit.target->morale += hit.morale;
        record.at(1).push(keyOf(*hit.target));
        record.at(2).push(hit.result);
        record.at(3).push(-hit.lost);
        record.at(4).push(hit.morale);
    }
    records_.push(record);
}

void SingleFight::recordBuff(const Unit& target, int effect, int operation, int hpChange) {
    const auto only = [](int number) { return Value::arrayOf(std::array{number}); };
    records_.push(Value::array({+kBuff, only(keyOf(target)), effect, only(operation), only(hpChange)}));
}

void SingleFight::recordPause() {
    const Value pause = Value::arrayOf(std::array{+kPause});
    // Pauses in a row become one, as when a barrage ends an exchange that then adds its own. At
    // least one record must already be there to compare with.
    if (records_.at(records_.size() - 1) != pause) records_.push(pause);
}

}  // namespace kingdoms::standin
