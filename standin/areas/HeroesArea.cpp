/*
 * Manages a player's heroes from recruitment to rebirth. Whether a hero type can be recruited is
 * not stored but worked out afresh from the heroes owned, the tokens and the repute. Fostering has
 * two steps: a paid roll fills the hero's temp attributes, and a later request either copies them
 * over the real ones or drops them. A daily count of fosters, kept in the player's state, drives
 * the gold prices up until the new day resets it.
 */
#include "standin/areas/HeroesArea.h"

#include <algorithm>

#include "data/protocol.h"
#include "standin/areas/heroRules.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr int kLocked = 0;
constexpr int kRecruitable = 1;
constexpr int kRecruited = 2;
/// A fostered attribute exceeds its base by at most the hero's level and this.
constexpr int kFosterMargin = 20;

struct FosterKind {
    int gold;
    /// The lowest bonus that can be rolled, in percent of the highest.
    int floor;
};
// The request's "type" counts from 1, so type 1 is the first row. That row costs no gold and is
// paid for in exploit instead.
constexpr std::array<FosterKind, 4> kFosterKinds{{{0, 0}, {2, 20}, {10, 45}, {50, 75}}};
/// Each foster of the day raises the gold kinds by a coin, up to this.
constexpr int kMostFosterSurcharge = 10;

struct FosterState {
    static constexpr const char* kName = "foster";

    // Counts fosters of every kind, including those paid for in exploit.
    int fostersToday = 0;

    void fields(Archive& field) { field("fostersToday", fostersToday); }
};

int fosterGold(Player& player, const FosterKind& kind) {
    if (kind.gold == 0) return 0;
    // After 4 fosters the third kind costs 10 + 4 = 14 gold; from the tenth on it stays at 20.
    return kind.gold + std::min(player.state<FosterState>().fostersToday, kMostFosterSurcharge);
}

// Searches by type, not by the hero's own id. The pointer holds only until player.heroes changes.
const Hero* heroOfType(const Player& player, const data::HeroType& type) {
    const auto found = std::ranges::find(player.heroes, type.id, &Hero::typeId);
    return found == player.heroes.end() ? nullptr : &*found;
}

int tokensOf(const Player& player, const data::HeroType& type) {
    const auto found = player.heroTokens.find(type.id);
    // Capped at what the type needs, so a surplus never shows as more than full.
    return found == player.heroTokens.end() ? 0 : std::min(found->second, type.needToken);
}

int statusOf(const Player& player, const data::HeroType& type) {
    // Ownership is tested first, so a recruited hero stays recruited even if tokens or repute no
    // longer suffice.
    if (heroOfType(player, type)) return kRecruited;
    const bool isUnlocked = tokensOf(player, type) >= type.needToken && player.user.repute >= type.repute;
    return isUnlocked ? kRecruitable : kLocked;
}

Value recruitEntry(const Player& player, const data::HeroType& type) {
    // Stands in for a hero not yet recruited, so that the entry shows the type's base attributes.
    // A recruited hero shows its own, fostered ones.
    const Hero untried{.leadership = type.leadership, .tactics = type.tactics, .magic = type.magic};
    const Hero* recruited = heroOfType(player, type);
    const Hero& hero = recruited ? *recruited : untried;
    return {{"typeId", type.id},
            {"status", statusOf(player, type)},
            {"id", hero.id},
            {"level", hero.level},
            {"currToken", tokensOf(player, type)},
            {"maxToken", type.needToken},
            {"leadership", hero.leadership},
            {"tactics", hero.tactics},
            {"magic", hero.magic}};
}

}  // namespace

HeroesArea::HeroesArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_HERO_TOKENLIST, &HeroesArea::tokenList);
    on(C_RECRUIT_RECRUIT, &HeroesArea::recruit);
    on(C_HERO_DISMISS, &HeroesArea::dismiss);
    on(C_FOSTER_FOSTER, &HeroesArea::foster);
    on(C_FOSTER_CHANGE, &HeroesArea::acceptFoster);
    on(C_FOSTER_NOTCHANGE, &HeroesArea::discardFoster);
    on(C_HERO_REBIRTH, &HeroesArea::rebirth);
}

void HeroesArea::onNewDay(Player& player) {
    player.state<FosterState>().fostersToday = 0;
}

Value HeroesArea::fosterPrices(Player& player) {
    // The first kind is left out because it has no gold price; the number in each key is the
    // "type" that the foster request sends.
    return {{"needGoldType2", fosterGold(player, kFosterKinds[1])},
            {"needGoldType3", fosterGold(player, kFosterKinds[2])},
            {"needGoldType4", fosterGold(player, kFosterKinds[3])}};
}

Value HeroesArea::tokenList(Player& player) {
    const Value entries = Value::array();
    int collected = 0;
    for (const int status : {kRecruited, kRecruitable, kLocked}) {
        // Taken just before the locked types are added, so it counts the recruited and the
        // recruitable: 3 and 2 give a "getNum" of 5.
        if (status == kLocked) collected = entries.size();
        for (const data::HeroType& type : tables.herosAvator) {
            if (statusOf(player, type) == status) entries.push(recruitEntry(player, type));
        }
    }
    return {{"list", {{"recruitNum", player.heroes.size()}, {"getNum", collected}, {"heros", entries}}}};
}

Value HeroesArea::recruit(Player& player, const Value& params) {
    constexpr int kAlreadyRecruited = 2;
    constexpr int kStillLocked = 3;
    constexpr int kTooManyHeroes = 4;
    constexpr int kLackingSilver = 5;

    // Here "heroId" is the id of a hero type; in the other requests it is that of an owned hero.
    const data::HeroType* type = tables.herosAvator.find(params["heroId"]);
    if (!type) return refuse(kUnknownHero);
    if (statusOf(player, *type) == kRecruited) return refuse(kAlreadyRecruited);
    if (statusOf(player, *type) == kLocked) return refuse(kStillLocked);
    if (std::ssize(player.heroes) >= nobilityOf(tables, player).maxHero) return refuse(kTooManyHeroes);
    // Payment is the last check, so no refusal can follow once the silver is gone.
    if (!player.paySilver(type->price)) return refuse(kLackingSilver);
    addHero(world, player, *type);
    world.record(player, Deed::RecruitHero);
    return {};
}

Value HeroesArea::dismiss(Player& player, const Value& params) {
    constexpr int kLastInFormation = 2;
    constexpr int kInTraining = 3;

    const int heroId = params["heroId"].asInt();
    const Hero* hero = player.findHero(heroId);
    if (!hero) return refuse(kUnknownHero);
    if (hero->trainingEndTime != 0) return refuse(kInTraining);
    const auto isAnother = [heroId](int placed) { return placed != 0 && placed != heroId; };
    // The default formation must keep at least one other hero. If it holds none, the dismissal is
    // refused even for a hero who is not placed in it.
    if (std::ranges::none_of(player.formations[player.defaultFormation], isAnother))
        return refuse(kLastInFormation);

    // All formations are cleaned, not just the default one, and the slot is set to 0 rather than
    // removed. Together with the gear below, this leaves nothing pointing to the dismissed hero.
    for (auto& formation : player.formations) std::ranges::replace(formation.second, heroId, 0);
    for (Gear& gear : player.gear) {
        if (gear.heroId == heroId) gear.heroId = 0;
    }
    std::erase_if(player.heroes, [heroId](const Hero& other) { return other.id == heroId; });
    return {};
}

Value HeroesArea::foster(Player& player, const Value& params) {
    constexpr int kUnknownKind = 2;
    constexpr int kLackingExploit = 3;
    constexpr int kLackingGold = 4;

    Hero* hero = player.findHero(params["heroId"].asInt());
    // An unknown hero and a hero of unknown type both end as a null type, and so in the same
    // refusal.
    const data::HeroType* type = hero ? tables.herosAvator.find(hero->typeId) : nullptr;
    const int number = params["type"].asInt();
    if (!type) return refuse(kUnknownHero);
    if (number < 1 || number > std::ssize(kFosterKinds)) return refuse(kUnknownKind);
    const FosterKind& kind = kFosterKinds[number - 1];
    if (!player.payGold(fosterGold(player, kind))) return refuse(kLackingGold);
    // Only the kind without a gold price gets here with something to pay: at player level 30, 120
    // exploit.
    if (kind.gold == 0 && !player.payExploit(4 * player.level())) return refuse(kLackingExploit);
    // Raised after paying, so this foster costs the price shown before, and the reply already
    // carries the next one.
    ++player.state<FosterState>().fostersToday;

    const int cap = hero->level + kFosterMargin;
    // The roll starts from the type's base, not from the hero's present value, so it can turn out
    // worse. At hero level 30 the cap is 50, and the fourth kind adds 37 to 50. A new roll
    // replaces one still pending.
    const auto roll = [&](int base) { return base + world.random().between(cap * kind.floor / 100, cap); };
    hero->tempLeadership = roll(type->leadership);
    hero->tempTactics = roll(type->tactics);
    hero->tempMagic = roll(type->magic);
    world.record(player, Deed::FosterHero);
    return {{"hero", heroValue(tables, *hero)}, {"needGold", fosterPrices(player)}};
}

Value HeroesArea::acceptFoster(Player& player, const Value& params) {
    return endFoster(player, params, /*accept=*/true);
}

Value HeroesArea::discardFoster(Player& player, const Value& params) {
    return endFoster(player, params, /*accept=*/false);
}

Value HeroesArea::endFoster(Player& player, const Value& params, bool accept) {
    constexpr int kNothingPending = 2;

    Hero* hero = player.findHero(params["heroId"].asInt());
    if (!hero) return refuse(kUnknownHero);
    // One attribute can stand for all three, since they are set together and cleared together.
    if (hero->tempLeadership == 0) return refuse(kNothingPending);
    if (accept) {
        hero->leadership = hero->tempLeadership;
        hero->tactics = hero->tempTactics;
        hero->magic = hero->tempMagic;
    }
    hero->tempLeadership = hero->tempTactics = hero->tempMagic = 0;
    return {{"hero", heroValue(tables, *hero)}};
}

Value HeroesArea::rebirth(Player& player, const Value& params) {
    constexpr int kLevelTooLow = 2;

    Hero* hero = player.findHero(params["heroId"].asInt());
    if (!hero) return refuse(kUnknownHero);
    // Training is settled before the level is read, so that both the check and the halving work on
    // the settled hero.
    settleTraining(world, player, *hero);
    if (hero->level < rebirthLevel(*hero)) return refuse(kLevelTooLow);
    ++hero->grade;
    // Rounds down: level 41 becomes 20. The level needed was checked before the grade rose.
    hero->level /= 2;
    hero->exp = 0;
    return {{"hero", heroValue(tables, *hero)}};
}

}  // namespace kingdoms::standin
