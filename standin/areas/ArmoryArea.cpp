/*
 * Sells gear for silver in the armory and for gold in the emporium, enlarges the warehouse and
 * sends scouts out for single pieces. Each handler runs its checks first, takes payment last among
 * them and only then changes anything, so a refusal costs the player nothing. What the player
 * bought today and which better scouts wait at the door live in one per-player state that the
 * handlers share. The armory and the emporium never offer the same gear, as a row in the emporium
 * table keeps a type out of the armory's stock and out of the scouts' finds.
 */
#include "standin/areas/ArmoryArea.h"

#include <algorithm>

#include "data/protocol.h"
#include "standin/areas/gearRules.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

// These three codes mean the same in every handler here; codes that a single request needs are
// declared inside its handler.
constexpr int kNotOnOffer = 1;
constexpr int kWarehouseFull = 2;
constexpr int kCannotPay = 3;
constexpr int kPlacesPerExpansion = 5;
constexpr int kScoutsLevel = 30;
constexpr Seconds kScoutCooldown = 10 * kMinute;
/// That a scout's return brings the next better one to the door.
constexpr double kBetterScoutChance = 0.6;

struct ArmoryState {
    static constexpr const char* kName = "armory";

    std::map<int, int> boughtToday;       ///< in the emporium, by gear type
    std::set<std::int64_t> betterScouts;  ///< the keys of those above level 1 who are on offer

    void fields(Archive& field) {
        field("boughtToday", boughtToday);
        field("betterScouts", betterScouts);
    }
};

// From player level 30 the level 1 scouts are on offer without any record. A higher one needs its
// key in the set, which only an earlier scout's return puts there.
bool isOnOffer(Player& player, const data::Scout& scout) {
    if (player.level() < kScoutsLevel) return false;
    return scout.level == 1 ||
           player.state<ArmoryState>().betterScouts.contains(data::Scout::key(scout.type, scout.level));
}

// Looks the item up with contains and at, so that asking leaves no zero entries behind in the
// saved map.
int remaining(Player& player, const data::EmporiumItem& item) {
    const std::map<int, int>& bought = player.state<ArmoryState>().boughtToday;
    return item.maxNum - (bought.contains(item.id) ? bought.at(item.id) : 0);
}

/// The armory sells a twentieth below the list price of the gear tables.
int armoryPrice(const data::GearType& type) {
    // Whole-number division drops the fraction of the discount: a price of 1000 becomes 950, while
    // one of 19 stays 19.
    return type.price - type.price / 20;
}

}  // namespace

ArmoryArea::ArmoryArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_EQUIP_ARMORY, &ArmoryArea::stock);
    on(C_EQUIP_ARMORY_BUY, &ArmoryArea::buy);
    on(C_EQUIP_ARMORY_EXPAND, &ArmoryArea::expand);
    on(C_EQUIP_EMPORIUM, &ArmoryArea::emporium);
    on(C_EQUIP_EMPORIUM_BUY, &ArmoryArea::buyInEmporium);
    on(C_EQUIP_DELEGATE_APPOINT, &ArmoryArea::scouts);
    on(C_EQUIP_DELEGATE, &ArmoryArea::sendScout);
}

void ArmoryArea::onNewDay(Player& player) {
    // Only the emporium's daily limits start afresh. Better scouts stay on offer overnight until
    // they are sent.
    player.state<ArmoryState>().boughtToday.clear();
}

bool ArmoryArea::isInStock(const Player& player, const data::GearType& type) const {
    // Gear that is put together from several pieces is not sold here, nor is gear that the
    // emporium lists.
    return type.maxPiece == 1 && type.shopLevel <= armoryLevel(player) && !tables.emporiums.find(type.id);
}

Value ArmoryArea::stock(Player& player) {
    const Value entries = Value::array();
    for (const data::GearType& type : tables.gearTypes) {
        if (isInStock(player, type))
            entries.push(
                {{"id", type.id}, {"type", std::to_string(type.type)}, {"price", armoryPrice(type)}});
    }
    return {{"userEquips", entries},
            {"userExtend", toValue(player.extend)},
            {"countWarehouse", storedGear(player)},
            {"extendWarehouseGold", expansionPrice(player)}};
}

// The stock test is repeated here because the id comes from the client, which may name gear that
// was never listed for this player.
Value ArmoryArea::buy(Player& player, const Value& params) {
    const data::GearType* type = tables.gearTypes.find(params["id"]);
    if (!type || !isInStock(player, *type)) return refuse(kNotOnOffer);
    if (isWarehouseFull(player)) return refuse(kWarehouseFull);
    if (!player.paySilver(armoryPrice(*type))) return refuse(kCannotPay);
    addGear(world, player, *type);
    world.record(player, Deed::BuyGear);
    return {{"user", player.userValue()}};
}

Value ArmoryArea::expand(Player& player) {
    if (!player.payGold(expansionPrice(player))) return refuse(kCannotPay);
    player.extend.warehouseSize += kPlacesPerExpansion;
    // The price is worked out again after the growth, so the reply quotes what the next expansion
    // costs.
    return {{"user", player.userValue()}, {"extendWarehouseGold", expansionPrice(player)}};
}

Value ArmoryArea::emporium(Player& player) {
    const Value rows = Value::array();
    for (const data::EmporiumItem& item : tables.emporiums)
        rows.push({{"id", item.id}, {"remainNum", remaining(player, item)}});
    return {{"emporiumInfos", rows},
            {"countWarehouse", storedGear(player)},
            {"needGold", expansionPrice(player)}};
}

// The same id has to be found in both tables: the emporium row gives price, limit and shop level,
// the gear row gives what is handed over.
Value ArmoryArea::buyInEmporium(Player& player, const Value& params) {
    constexpr int kSoldOut = 4;

    const data::EmporiumItem* item = tables.emporiums.find(params["id"]);
    const data::GearType* type = tables.gearTypes.find(params["id"]);
    if (!item || !type || item->shopLevel > armoryLevel(player)) return refuse(kNotOnOffer);
    if (remaining(player, *item) <= 0) return refuse(kSoldOut);
    if (isWarehouseFull(player)) return refuse(kWarehouseFull);
    if (!player.payGold(item->price)) return refuse(kCannotPay);
    ++player.state<ArmoryState>().boughtToday[item->id];
    addGear(world, player, *type);
    world.record(player, Deed::BuyGear);
    return {};
}

Value ArmoryArea::scouts(Player& player) {
    const Value rows = Value::array();
    for (const data::Scout& scout : tables.scouts) {
        if (isOnOffer(player, scout)) rows.push({{"type", scout.type}, {"appointLevel", scout.level}});
    }
    return {{"userAppoints", rows}};
}

Value ArmoryArea::sendScout(Player& player, const Value& params) {
    constexpr int kCooling = 7;

    const data::Scout* scout = tables.scout(params["type"].asInt(), params["level"].asInt());
    Cooldown& cooldown = player.cooldown(data::COOLDOWN_APPOINT);
    if (!scout || !isOnOffer(player, *scout)) return refuse(kNotOnOffer);
    if (cooldown.isRunning()) return refuse(kCooling);
    if (!player.paySilver(scout->cost)) return refuse(kCannotPay);

    std::set<std::int64_t>& better = player.state<ArmoryState>().betterScouts;
    // A better scout is used up by being sent. For a level 1 scout the erase finds nothing, and
    // that scout stays on offer.
    better.erase(data::Scout::key(scout->type, scout->level));
    // A level 2 scout may so bring one of level 3. If the table has no row for the next level, the
    // key has no effect, since the scouts on offer are picked from the table's rows.
    if (world.random().chance(kBetterScoutChance))
        better.insert(data::Scout::key(scout->type, scout->level + 1));
    world.startCooldown(cooldown, kScoutCooldown);

    const data::GearType& type = rollFind(*scout);
    const Value find = toValue(addGearPiece(world, player, type));
    find.set("type", {{"color", type.color}});
    world.record(player, Deed::SendScout);
    return {{"resArr", {{"userEquip", find}}}};
}

/// Gear of the scout's kind, one or two qualities above the scout's level.
const data::GearType& ArmoryArea::rollFind(const data::Scout& scout) {
    // Collects every fitting type before drawing one. The list must not end up empty, because the
    // pick is dereferenced.
    std::vector<const data::GearType*> finds;
    for (const data::GearType& type : tables.gearTypes) {
        const bool suits =
            type.type == scout.type && type.color > scout.level && type.color <= scout.level + 2;
        // Compares the worth of one piece with the scout's cost, so that sending scouts and
        // selling the finds cannot become a source of silver. A sale price of 900 for 10 pieces
        // counts as 90, which a scout costing 90 may still find and one costing 80 may not.
        const bool sellsAtAProfit = type.salePrice / type.maxPiece > scout.cost;
        if (suits && !sellsAtAProfit && !tables.emporiums.find(type.id)) finds.push_back(&type);
    }
    return *world.random().pick(finds);
}

}  // namespace kingdoms::standin
