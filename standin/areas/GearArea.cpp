/*
 * Answers a player's requests about gear by finding the piece in player.gear, checking it and
 * changing it in place. Two fields carry its state: an expireTime other than zero means it still
 * waits to be collected, and a heroId other than zero means it is worn. Every silver, gold and
 * refund figure in an entry grows out of silverPrice. Handlers refuse before they change anything,
 * except that a failed strengthening has already been paid for. The tick deletes what was not
 * collected in time.
 */
#include "standin/areas/GearArea.h"

#include <algorithm>

#include "data/protocol.h"
#include "standin/areas/gearRules.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr int kUnknownGear = 1;
constexpr int kFullMagic = 100;
// Serves twice: as the most gold that a fill costs, and as how far the magic a player names may
// lie above the world's.
constexpr int kDearestFill = 15;
/// The forge rests only after a failure.
constexpr Seconds kForgeCooldown = 10 * kMinute;
constexpr int kRefundPercent = 60;
// Keeps entry ids apart from gear ids. The sum must fit an int, so gear ids have to stay below
// about 1.147 billion.
constexpr int kEntryOffset = 1'000'000'000;

// strengthen, wear and the unworn half of wornAndUnworn rest on this test, so gear still waiting
// to be collected can be neither improved nor put on.
bool isUsable(const Gear& gear) {
    return gear.isWhole() && gear.expireTime == 0;
}

}  // namespace

GearArea::GearArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_EQUIP_LIST, &GearArea::list);
    on(C_EQUIP_STRENGTHEN, &GearArea::strengthen);
    on(C_EQUIP_LOAWERGRADE, &GearArea::downgrade);
    on(C_EQUIP_SELL, &GearArea::sell);
    on(C_EQUIP_RECEIVE, &GearArea::collect);
    on(C_HERO_EQUIPlIST, &GearArea::wornAndUnworn);
    on(C_HERO_LOADEQUIP, &GearArea::wear);
    on(C_HERO_UNLOADEQUIPP, &GearArea::takeOff);
    on(C_HERO_UNLOADALL, &GearArea::takeAllOff);
}

void GearArea::onTick() {
    const auto hasExpired = [now = world.now()](const Gear& gear) {
        return gear.expireTime != 0 && gear.expireTime <= now;
    };
    // Erasing moves the remaining gear, so no pointer from findGear may be kept across a tick.
    for (Player* player : world.players()) std::erase_if(player->gear, hasExpired);
}

// Throws on an unknown type instead of returning null, so a single such piece makes the whole list
// request fail.
const data::GearType& GearArea::typeOf(const Gear& gear) const {
    const data::GearType* type = tables.gearTypes.find(gear.typeId);
    if (!type) throw std::out_of_range("no such gear type");
    return *type;
}

// Grows in a straight line: with a firstTimeCost of 500, level 3 costs 1500. The table must have a
// row for the gear's type and color, since the result is dereferenced at once.
int GearArea::silverPrice(const Gear& gear, int level) const {
    return tables.strengthening(typeOf(gear).type, typeOf(gear).color)->firstTimeCost * level;
}

int GearArea::goldPriceOfNext(const Gear& gear) const {
    // Whole thousands only: a next level worth 4500 silver costs 10 + 4 = 14 gold.
    return 10 + silverPrice(gear, gear.level + 1) / 1000;
}

int GearArea::refund(const Gear& gear) const {
    // Covers the current level alone, not those below it: 1500 silver for level 3 gives back 900.
    // At level 0 it is 0.
    return silverPrice(gear, gear.level) * kRefundPercent / 100;
}

int GearArea::entryId(int gearId) {
    return gearId + kEntryOffset;
}

Value GearArea::entryValue(const Gear& gear) const {
    return {{"id", entryId(gear.id)},
            {"userEquip", toValue(gear)},
            {"type", typeOf(gear).type},
            {"color", typeOf(gear).color},
            {"needCoin", silverPrice(gear, gear.level + 1)},
            {"needGoldCoin", goldPriceOfNext(gear)},
            {"demoteCoin", refund(gear)}};
}

// What is about to be lost comes first, then what is worn.
Value GearArea::list(Player& player) {
    std::vector<Gear> sorted = player.gear;
    // False sorts before true, so the pair puts expiring gear first, then worn, then unworn. Being
    // stable, the sort keeps the player's own order within each group.
    std::ranges::stable_sort(
        sorted, {}, [](const Gear& gear) { return std::pair(gear.expireTime == 0, gear.heroId == 0); });
    const Value entries = Value::array();
    for (const Gear& gear : sorted) entries.push(entryValue(gear));
    return {{"userEquipInfo", entries},
            {"sum", storedGear(player)},
            {"magic", {{"value", world.magic().value}, {"trend", world.magic().trend}}},
            {"extendWarehouseGold", expansionPrice(player)}};
}

// The magic is the chance of success. Gold, and the tutorial's first try, never fail.
Value GearArea::strengthen(Player& player, const Value& params) {
    constexpr int kNotUsable = 2;
    constexpr int kFailed = 3;
    constexpr int kAtArmoryLevel = 4;
    constexpr int kLackingSilver = 5;
    constexpr int kLackingGold = 6;
    constexpr int kCooling = 7;

    Gear* gear = player.findGear(params["id"].asInt());
    Cooldown& cooldown = player.cooldown(data::COOLDOWN_ENCHANT);
    if (!gear) return refuse(kUnknownGear);
    if (!isUsable(*gear)) return refuse(kNotUsable);
    if (gear->level >= armoryLevel(player)) return refuse(kAtArmoryLevel);
    if (cooldown.isRunning()) return refuse(kCooling);

    // The player is held to the magic, and so to the price, that the screen showed, unless it has fallen far.
    const int magic =
        std::clamp(params["magic"].asInt(), 0, std::min(kFullMagic, world.magic().value + kDearestFill));
    const bool forGold = params["useGold"].isTruthy();
    const bool fills = params["buyMagic"].asInt() == 1;
    const int silver = forGold ? 0 : silverPrice(*gear, gear->level + 1);
    // A fill pays for the missing magic, at most 15 gold: at 95 it costs 5, at 70 it costs 15, and
    // either way success is certain. Unlike useGold, it comes on top of the silver.
    const int fillGold = fills ? std::min(kDearestFill, kFullMagic - magic) : 0;
    // Silver is only checked here and is taken after payGold, so that a refusal for lack of gold
    // leaves it untouched.
    if (player.user.currSilver < silver) return refuse(kLackingSilver);
    if (!player.payGold(forGold ? goldPriceOfNext(*gear) : fillGold)) return refuse(kLackingGold);
    player.user.currSilver -= silver;

    const bool isCertain = forGold || fills || player.extend.isNewGuide == 0;
    // With a magic of 70, a roll of 71 or more fails. The price stays spent.
    if (!isCertain && world.random().between(1, kFullMagic) > magic) {
        world.startCooldown(cooldown, kForgeCooldown);
        return refuse(kFailed, {{"userTime", toValue(cooldown)}});
    }
    setGearLevel(tables, *gear, gear->level + 1);
    // Built before the deed is recorded, so the reply shows the gear just as strengthening left
    // it.
    Value entry = entryValue(*gear);
    world.record(player, Deed::StrengthenGear);
    return entry;
}

Value GearArea::downgrade(Player& player, const Value& params) {
    constexpr int kLowestLevel = 2;

    Gear* gear = player.findGear(params["id"].asInt());
    if (!gear) return refuse(kUnknownGear);
    if (gear->level == 0) return refuse(kLowestLevel);
    // The refund must be reckoned before the level drops, or it would be that of the lower level.
    player.addSilver(refund(*gear));
    setGearLevel(tables, *gear, gear->level - 1);
    return entryValue(*gear);
}

Value GearArea::sell(Player& player, const Value& params) {
    constexpr int kWorn = 2;
    constexpr int kStrengthened = 3;

    const int gearId = params["id"].asInt();
    const Gear* gear = player.findGear(gearId);
    if (!gear) return refuse(kUnknownGear);
    if (gear->heroId != 0) return refuse(kWorn);
    if (gear->level != 0) return refuse(kStrengthened);
    // Incomplete gear sells in proportion to its pieces: 2 of 3 at a salePrice of 900 bring 600.
    // This has to come before the erase, which leaves the pointer dangling.
    player.addSilver(typeOf(*gear).salePrice * gear->currPiece / gear->maxPiece);
    std::erase_if(player.gear, [gearId](const Gear& other) { return other.id == gearId; });
    return {};
}

Value GearArea::collect(Player& player, const Value& params) {
    constexpr int kAlreadyStored = 2;
    constexpr int kWarehouseFull = 3;

    // Named by its entry in the list, unlike every other request about a gear.
    Gear* gear = player.findGear(idBelow(params["id"], kEntryOffset));
    if (!gear) return refuse(kUnknownGear);
    if (gear->expireTime == 0) return refuse(kAlreadyStored);
    if (isWarehouseFull(player)) return refuse(kWarehouseFull);
    // Clearing the time is all that storing takes; from then on the tick passes the gear by.
    gear->expireTime = 0;
    return {{"userEquip", toValue(*gear)}};
}

Value GearArea::wornAndUnworn(Player& player) {
    std::map<int, std::vector<Gear>> byHero;
    std::map<int, std::vector<Gear>> bySlot;
    for (const Gear& gear : player.gear) {
        if (gear.heroId != 0) {
            // Worn gear is grouped by hero, the rest by slot. Unworn gear that is not usable
            // appears in neither group.
            byHero[gear.heroId].push_back(gear);
        } else if (isUsable(gear)) {
            bySlot[gear.position].push_back(gear);
        }
    }
    return {{"herosEquips", toValue(byHero)}, {"noHerosEquips", toValue(bySlot)}};
}

Value GearArea::wear(Player& player, const Value& params) {
    constexpr int kUnknownWearer = 2;
    constexpr int kNotUsable = 3;
    constexpr int kWorn = 4;
    constexpr int kLevelTooLow = 5;

    Gear* gear = player.findGear(params["id"].asInt());
    const Hero* hero = player.findHero(params["heroId"].asInt());
    if (!gear) return refuse(kUnknownGear);
    if (!hero) return refuse(kUnknownWearer);
    if (!isUsable(*gear)) return refuse(kNotUsable);
    if (gear->heroId != 0) return refuse(kWorn);
    if (hero->level < typeOf(*gear).needLevel) return refuse(kLevelTooLow);

    for (Gear& other : player.gear) {
        // Whatever the hero wore in this slot becomes unworn, which keeps it to one piece per
        // slot. The new piece is not touched, as its heroId is still 0.
        if (other.heroId == hero->id && other.position == gear->position) other.heroId = 0;
    }
    gear->heroId = hero->id;
    const Value worn = toValue(*gear);
    worn.set("id", std::to_string(gear->id));  // as some servers send it, to be compared as a number
    world.record(player, Deed::WearGear);
    return {{"userEquip", worn}};
}

Value GearArea::takeOff(Player& player, const Value& params) {
    constexpr int kNotWorn = 2;

    Gear* gear = player.findGear(params["id"].asInt());
    if (!gear) return refuse(kUnknownGear);
    // Without the test for 0, a request naming hero 0 would match unworn gear.
    if (gear->heroId == 0 || gear->heroId != params["heroId"].asInt()) return refuse(kNotWorn);
    gear->heroId = 0;
    return {{"userEquip", toValue(*gear)}};
}

Value GearArea::takeAllOff(Player& player, const Value& params) {
    constexpr int kUnknownWearer = 1;

    // Here "id" names the hero, not a gear. A hero who wears nothing is no error.
    const Hero* hero = player.findHero(params["id"].asInt());
    if (!hero) return refuse(kUnknownWearer);
    for (Gear& gear : player.gear) {
        if (gear.heroId == hero->id) gear.heroId = 0;
    }
    return {};
}

}  // namespace kingdoms::standin
