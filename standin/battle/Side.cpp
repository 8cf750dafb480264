/*
 * Builds the sides that go into battle. A player's side comes from the heroes in the default
 * formation, each raised from bare figures by gear and then by research. Armies, garrisons and
 * team troops are mustered from a level and a strength instead, with soldiers drawn from a
 * generator seeded by the army's id or the level, so the same input gives the same units. Both
 * paths give the same kind of unit, with hp equal to maxHp.
 */
#include "standin/battle/Side.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/Random.h"
#include "standin/tableRules.h"

namespace kingdoms::standin {
namespace {

constexpr int kMiddleFront = 2;
// The places in the order they are filled. Six are enough for the five heroes that expectedHeroes
// can return plus the extra unit; a further level step there needs a further place here.
constexpr std::array kArmyPlaces{2, 4, 6, 1, 3, 8};

// What one research level adds.
constexpr double kMightPerResearch = 4;
constexpr int kSoldiersPerResearch = 8;
constexpr double kChancePerResearch = 0.004;

/// The keys of the technologies.
enum Research {
    kBlades = 201,
    kSteel = 202,
    kArmour = 203,
    kStrategy = 204,
    kCounterStrategy = 205,
    kSorcery = 206,
    kWards = 207,
    kConscription = 208,
    kCritical = 209,
    kDodge = 211,
    kBlock = 213,
    kCounter = 214,
};

struct Levy {
    int soldierId;
    int skillId;
};
// The order matters, since pickLevy opens the list from the front as levels rise. Both lists must
// keep the same length, because pickLevy binds either one to a single array reference.
constexpr Levy kFrontLevies[] = {{1001, 1000}, {1003, 1003}, {1004, 1000}, {1002, 1000}, {3001, 1002},
                                 {2002, 2002}, {1007, 2008}, {1006, 2022}, {2003, 2001}, {2004, 2015}};
constexpr Levy kRearLevies[] = {{3002, 1004}, {3006, 1000}, {3002, 1000}, {3003, 1004}, {4001, 1001},
                                {5002, 3002}, {3005, 1007}, {5003, 3006}, {5006, 3016}, {5004, 3007}};

void add(Might& might, double amount) {
    might = {might.general + amount, might.tactics + amount, might.magic + amount};
}

void scale(Might& might, double factor) {
    might = {might.general * factor, might.tactics * factor, might.magic * factor};
}

/// A hero without gear or research.
Unit bareUnit(const data::HeroType& type, const Hero& hero) {
    // An attribute of 60 leaves the base as it is: 140 at level 1, 230 at level 10. An attribute
    // of 0 halves it.
    const auto from = [&](int attribute) { return (130.0 + 10 * hero.level) * (attribute + 60) / 120; };
    // One set of figures serves for both attack and defence until gear and research set them
    // apart.
    const Might might{from(hero.leadership), from(hero.tactics), from(hero.magic)};
    return {.id = hero.id,
            .name = type.name,
            .avatar = type.vator,
            .level = hero.level,
            .soldierId = hero.grade > 0 ? data::eliteSoldier(type.soliderId) : type.soliderId,
            .skillId = type.skillId,
            .maxHp = type.unitcount + type.unitgrowth * (hero.level - 1),
            .attack = might,
            .defence = might};
}

/// Each slot's figures run on a scale of their own; the factors bring them level.
void wear(Unit& unit, const Gear& gear) {
    // For example, armour with an effect of 80 adds 100 to general defence, and a horse with 24
    // adds 10 to tactics attack. Gear in an unlisted slot changes nothing.
    const double effect = gear.effectValue;
    switch (gear.position) {
        case data::gearSlot::kWeapon: unit.attack.general += effect; break;
        case data::gearSlot::kArmor: unit.defence.general += effect * 1.25; break;
        case data::gearSlot::kHorse: unit.attack.tactics += effect / 2.4; break;
        case data::gearSlot::kCloak:
            unit.defence.tactics += effect / 1.5;
            unit.defence.magic += effect / 1.5;
            break;
        case data::gearSlot::kTome: unit.attack.magic += effect * 2.2; break;
        case data::gearSlot::kBanner: unit.maxHp += gear.effectValue; break;
        default: break;
    }
}

void applyResearch(Unit& unit, const Player& player) {
    const auto might = [&](Research key) { return kMightPerResearch * player.researchLevel(key); };
    const auto chance = [&](Research key) { return kChancePerResearch * player.researchLevel(key); };
    // Two technologies feed the same figure: levels 5 and 3 add 32 together.
    unit.attack.general += might(kBlades) + might(kSteel);
    unit.attack.tactics += might(kStrategy);
    unit.attack.magic += might(kSorcery);
    unit.defence.general += might(kArmour);
    unit.defence.tactics += might(kCounterStrategy);
    unit.defence.magic += might(kWards);
    unit.maxHp += kSoldiersPerResearch * player.researchLevel(kConscription);
    unit.knacks.critical += chance(kCritical);
    // Added to the unit's base chance, so level 10 takes dodge from 0.04 to 0.08.
    unit.knacks.dodge += chance(kDodge);
    unit.knacks.block += chance(kBlock);
    unit.knacks.counter += chance(kCounter);
}

void enlist(Side& side, const data::Tables& tables, const Player& player, const Hero& hero, int position) {
    const data::HeroType* type = tables.herosAvator.find(hero.typeId);
    // A hero whose type is not in the tables is skipped, and the side stays as it was.
    if (!type) return;
    Unit unit = bareUnit(*type, hero);
    for (const Gear& gear : player.gear) {
        if (gear.heroId == hero.id) wear(unit, gear);
    }
    applyResearch(unit, player);
    unit.position = position;
    // Must come after gear and research, since a banner and conscription raise maxHp.
    unit.hp = unit.maxHp;
    side.units.push_back(std::move(unit));
}

/// How many heroes a player of that level is expected to field.
int expectedHeroes(int level) {
    constexpr std::array kFromLevel{1, 9, 16, 31, 56};
    // Counts the steps already reached: 1 at level 8, 3 at level 16, 5 from level 56.
    return static_cast<int>(std::ranges::count_if(kFromLevel, [&](int from) { return from <= level; }));
}

/// The stranger kinds of soldier, later in the lists, join at higher levels.
Levy pickLevy(Random& random, int level, int position) {
    const auto& levies = data::placeColumn(position) == 1 ? kFrontLevies : kRearLevies;
    // The highest index is 2 at level 1 and grows by one every four levels, until it stops at the
    // end of the list from level 28.
    return levies[random.between(0, std::min<int>(2 + level / 4, std::size(levies) - 1))];
}

/// An army fields one unit more than a player would, and shares its strength among them.
void muster(Side& side, Random random, double strength) {
    // A level below 1 counts as 1, so at least one hero is expected and at least two units are
    // fielded.
    const int level = std::max(1, side.level);
    const int heroes = expectedHeroes(level);
    // Rises from 0.64 at level 1 to the full 1.0 at level 19.
    const double beginnersEase = std::min(1.0, 0.62 + 0.02 * level);
    // At level 1 with strength 1, one hero is expected, so each of two units gets 0.64 * 1.3 / 2 =
    // 0.416. That makes a might of about 52 and 125 hp.
    const double share = strength * beginnersEase * (heroes + 0.3) / (heroes + 1);
    const double might = (105 + 20 * level + 0.05 * level * level) * share;
    for (int index = 0; index <= heroes; ++index) {
        const int position = kArmyPlaces[index];
        const Levy levy = pickLevy(random, level, position);
        const int hp = static_cast<int>((270 + 32 * level) * share);
        Unit unit{.id = index + 1,
                  .name = side.name,
                  .level = level,
                  .soldierId = levy.soldierId,
                  .skillId = levy.skillId,
                  .position = position,
                  .hp = hp,
                  .maxHp = hp};
        add(unit.attack, might);
        add(unit.defence, might);
        side.units.push_back(std::move(unit));
    }
}

}  // namespace

// An empty side sums to 0 and so counts as beaten.
int Side::hp() const {
    return std::transform_reduce(units.begin(), units.end(), 0, std::plus(), std::mem_fn(&Unit::hp));
}

// Fallen units count too, so this total does not shrink during a fight.
int Side::maxHp() const {
    return std::transform_reduce(units.begin(), units.end(), 0, std::plus(), std::mem_fn(&Unit::maxHp));
}

// Calls multiply: 10 percent twice gives 1.21, not 1.2.
Side& Side::boost(int attackPercent, int defencePercent) {
    for (Unit& unit : units) {
        scale(unit.attack, 1 + attackPercent / 100.0);
        scale(unit.defence, 1 + defencePercent / 100.0);
    }
    return *this;
}

Side sideOf(const data::Tables& tables, const Player& player) {
    Side side{.userId = player.id(),
              .name = player.user.name,
              .level = player.level(),
              .avatar = player.user.avator};
    if (const auto formation = player.formations.find(player.defaultFormation);
        formation != player.formations.end()) {
        // The position moves on even when an id matches no hero, so the others keep their places:
        // with a gap in second place, the third hero still stands at 3.
        for (int position = 1; const int heroId : formation->second) {
            const auto hero = std::ranges::find(player.heroes, heroId, &Hero::id);
            if (hero != player.heroes.end()) enlist(side, tables, player, *hero, position);
            ++position;
        }
    }
    // Also covers a missing formation and one whose heroes were all skipped. The side stays empty
    // if the player has no heroes or the first one's type is unknown.
    if (side.units.empty() && !player.heroes.empty())
        enlist(side, tables, player, player.heroes.front(), kMiddleFront);
    return side;
}

Side sideOf(const data::Tables& tables, const data::Army& army) {
    Side side{.name = army.name, .level = army.level, .avatar = army.avator};
    // A quality of 5 gives a strength of 1.2.
    muster(side, Random(army.army_id), 1 + 0.04 * army.quality);
    if (const data::HeroType* leader = army.leaderVator() ? leaderOf(tables, army) : nullptr) {
        // The leader lends the first unit a look, soldiers and a skill, but its might and hp stay
        // as mustered. Since this follows the muster, the draws for the other units don't change.
        Unit& first = side.units.front();
        first.avatar = leader->vator;
        first.soldierId = leader->soliderId;
        first.skillId = leader->skillId;
    }
    return side;
}

Side garrison(std::string name, int level) {
    Side side{.name = std::move(name), .level = level};
    muster(side, Random(level), 1);
    return side;
}

std::vector<Side> troopsOf(const data::Army& army) {
    std::vector<Side> troops;
    Random random(army.army_id);
    // Multiplying before the integer division matters: a limit of 5 gives 15 / 4 + 1 = 4 troops,
    // and a limit of 1 gives one.
    for (int count = army.memberLimit() * 3 / 4 + 1; count > 0; --count) {
        troops.push_back({.name = army.name, .level = army.level, .avatar = army.avator});
        // Each troop gets its own seed from the army's generator, so troops can differ from one
        // another yet come out the same next time.
        muster(troops.back(), Random(random.next()), 0.85);
    }
    return troops;
}

}  // namespace kingdoms::standin
