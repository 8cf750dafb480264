/*
 * Runs a player's city: upgrades and build slots, levies, salary, rank, subjects and moves between
 * cities. A request is checked step by step, refused with a number at the first obstacle, and
 * changes the game only after the last check. The ordinary levy, the forced levy and the daily
 * levy of simulated subjects all end in collectTaxes, which also pays the lord's tribute. Who
 * serves whom is kept once for the whole world, while the daily limits belong to each player.
 * Other areas ask about lords and change them through lordOf, hasRoomForSubject and subjugate.
 */
#include "standin/areas/CityArea.h"

#include <fmt/core.h>

#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr int kLeviesPerDay = 50;
constexpr Seconds kLevyCooldown = 10 * kMinute;
constexpr Seconds kMigrateCooldown = 2 * kHour;
constexpr int kRatingReward = 30;
/// Of each levy of a subject, in percent.
constexpr int kTribute = 20;
constexpr int kAllianceLevyBonus = 5;

// Both codes are 3 without clashing, because a code has meaning only within the reply to its own
// request: one belongs to levies and salary, the other to moving.
constexpr int kTreasuryFull = 3;
constexpr int kLevelTooLow = 3;

struct CityState {
    static constexpr const char* kName = "city";

    int forcedLevies = 0;  ///< today
    bool salaryTaken = false;
    // Left alone by the new day, unlike the two above, so the rating reward is paid once per
    // player.
    bool hasRated = false;

    void fields(Archive& field) {
        field("forcedLevies", forcedLevies);
        field("salaryTaken", salaryTaken);
        field("hasRated", hasRated);
    }
};

struct Bond {
    int lordId = 0;
    int contribute = 0;
    Seconds lastContribute = 0;

    void fields(Archive& field) {
        field("lordId", lordId);
        field("contribute", contribute);
        field("lastContribute", lastContribute);
    }
};

struct Vassalage {
    static constexpr const char* kName = "vassalage";

    // Keyed by the subject's id, so a player can have no more than one lord. A lord's subjects are
    // found by going through all players.
    std::map<int, Bond> bySubject;

    void fields(Archive& field) { field("bySubject", bySubject); }
};

// Houses and player level make up the base, and each tax office level adds one percent. Level 20
// with 30 house levels gives 400 + 1200 + 900 = 2500, and a tax office of level 10 raises that to
// 2750.
int levyYield(const Player& player) {
    int houses = 0;
    for (int type = data::kFirstHouse; type <= data::kLastHouse; ++type) houses += player.buildingLevel(type);
    const int base = 400 + 60 * player.level() + 30 * houses;
    return base * (100 + player.buildingLevel(data::BUILDING_TAX_OFFICE)) / 100;
}

// The first forced levy of the day costs 2 gold, the second 4, the third 6, until the new day
// resets the count.
int forcedLevyGold(Player& player) {
    return 2 + 2 * player.state<CityState>().forcedLevies;
}

bool isTreasuryFull(const Player& player) {
    return player.user.currSilver >= player.user.maxSilver;
}

/// A refusal that the client shows in the server's own words.
Value refuseSaying(int ret, const std::string& message) {
    // The code is sent twice, as the reply's number and after an underscore at the end of the
    // text, so a text refused with 7 ends in "_7".
    return refuse(ret, {{"exception", {{"message", fmt::format("{}_{}", message, ret)}}}});
}

/// The level from which a city takes settlers: the top of the band below its own.
int entryLevel(const data::Tables& tables, const data::WorldCity& city) {
    int below = 0;
    for (const data::WorldCity& other : tables.worldCitys) {
        if (other.userLevel < city.userLevel) below = std::max(below, other.userLevel);
    }
    // If cities end at levels 20, 40 and 60, the last one opens at 40 - 5 = 35. The smallest city
    // finds none below it and opens at 0, not at -5.
    return std::max(0, below - 5);
}

}  // namespace

CityArea::CityArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_MAINCITY_UPDATEBUILDING, &CityArea::upgradeBuilding);
    on(C_MAINCITY_ADDTEAM, &CityArea::addBuildSlot);
    on(C_MAINCITY_LEVYVIEW, &CityArea::levyView);
    on(C_MAINCITY_LEVY, &CityArea::levy);
    on(C_MAINCITY_ENFORCELEVY, &CityArea::forceLevy);
    on(C_TITLE_GETNOBILITYINFO, &CityArea::rank);
    on(C_TITLE_COLLECTSALARY, &CityArea::collectSalary);
    on(C_SUBJECTS_GETINFO, &CityArea::subjects);
    on(C_SUBJECTS_ABANDON, &CityArea::abandonSubject);
    on(C_WORLD_MOVECITY, &CityArea::destinations);
    on(C_WORLD_MIGRATE, &CityArea::migrate);
    on(C_FIVE_STARS_TASK, &CityArea::rewardRating);
}

// A character that starts out established has subjects already, but leaves room for a conquest.
void CityArea::onNewPlayer(Player& player) {
    if (player.isSimulated || player.level() == 1) return;
    int wanted = std::min(2, nobilityOf(tables, player).maxInferior - 1);
    for (Player* other : world.simulatedPlayers()) {
        if (wanted == 0 || other->level() >= player.level() || lordOf(*other)) continue;
        subjugate(player, *other);
        // Has to follow subjugate, which writes a fresh bond whose contribution is zero.
        world.state<Vassalage>().bySubject[other->id()].contribute = levyYield(*other);
        --wanted;
    }
}

void CityArea::onNewDay(Player& player) {
    player.extend.levyTimes = 0;
    player.extend.levyTimesRemaining = kLeviesPerDay;
    player.state<CityState>().forcedLevies = 0;
    player.state<CityState>().salaryTaken = false;
    // A simulated player with a lord is taxed once a day here, so the lord earns tribute from it
    // without any request being made. Those without a lord are passed over.
    if (player.isSimulated && lordOf(player)) collectTaxes(player, 0);
}

Value CityArea::upgradeBuilding(Player& player, const Value& params) {
    constexpr int kUnknownBuilding = 1;
    constexpr int kHighestLevel = 2;
    constexpr int kAboveCityHall = 3;
    constexpr int kLackingSilver = 4;
    constexpr int kNoFreeSlot = 5;
    constexpr int kOwnMessage = 7;

    const int typeId = params["typeId"].asInt();
    const int level = player.buildingLevel(typeId);
    // The row for the present level describes the step to the next one, so a missing row means
    // that the building is at its highest.
    const data::BuildingUpgrade* upgrade = tables.buildingUpgrade(typeId, level);
    // Tested before the missing row, as otherwise a building that the player does not have would
    // be reported as fully upgraded.
    if (level == 0) return refuse(kUnknownBuilding);
    if (!upgrade) return refuse(kHighestLevel);
    // Other buildings may rise up to the player's level but not past it: at level 12, a building
    // goes from 11 to 12 and is then refused.
    if (typeId != data::BUILDING_CITYHALL && level >= player.level()) return refuse(kAboveCityHall);
    const data::WorldCity* home = tables.worldCitys.find(player.user.cityId);
    // The city hall is bound by the city instead. Where the city ends at level 20, a hall at 20
    // can still rise to 21, and only the step after that calls for a move.
    if (typeId == data::BUILDING_CITYHALL && home && level > home->userLevel) {
        return refuseSaying(kOwnMessage, fmt::format("{}เล็กเกินไปแล้ว ต้องย้ายเมืองไปนครที่ใหญ่กว่าก่อน", home->name));
    }

    const std::vector<Cooldown*> slots = player.buildSlots();
    // A build slot is a cooldown, free when it is not running. It is looked for before the
    // payment, so a player whose slots are all busy loses no silver.
    const auto slot = std::ranges::find_if(slots, [](const Cooldown* row) { return !row->isRunning(); });
    if (slot == slots.end()) return refuse(kNoFreeSlot);
    if (!player.paySilver(upgrade->cost)) return refuse(kLackingSilver);

    world.startCooldown(**slot, upgrade->seconds(player.extend.buildTimes));
    setBuildingLevel(tables, player, typeId, level + 1);
    world.record(player, Deed::UpgradeBuilding);
    return {{"userBuilding", player.buildingValue(typeId)}};
}

Value CityArea::addBuildSlot(Player& player) {
    constexpr int kAllBought = 1;
    constexpr int kLackingGold = 2;
    // A function and not a stored number, because the answer changes once the slot is added. With
    // two slots it gives the price of the third, and in the reply that of the fourth. No price
    // means that no more can be bought, which the reply shows as 0.
    const auto priceOfNext = [&] {
        return goldPrice(tables, data::staticInfo::ID_BUY_BUILDTEAM,
                         static_cast<int>(player.buildSlots().size()) + 1);
    };
    if (!priceOfNext()) return refuse(kAllBought);
    if (!player.payGold(*priceOfNext())) return refuse(kLackingGold);
    player.addCooldown(data::COOLDOWN_BUILD);

    const Value rows = Value::array();
    for (const Cooldown* slot : player.buildSlots()) rows.push(toValue(*slot));
    return {{"userTimes", rows}, {"nextGold", priceOfNext().value_or(0)}};
}

Value CityArea::levyView(Player& player) {
    return {{"res", {{"levyCoin", levyYield(player)}, {"gold", forcedLevyGold(player)}}}};
}

Value CityArea::levy(Player& player) {
    constexpr int kNoneLeft = 1;
    constexpr int kCooling = 2;
    Cooldown& cooldown = player.cooldown(data::COOLDOWN_LEVY);
    if (player.extend.levyTimesRemaining <= 0) return refuse(kNoneLeft);
    if (cooldown.isRunning()) return refuse(kCooling);
    if (isTreasuryFull(player)) return refuse(kTreasuryFull);

    // Members of an alliance get five percent on top, rounded down: a yield of 2750 brings 137
    // more.
    const int bonus = player.user.allianceId != 0 ? levyYield(player) * kAllianceLevyBonus / 100 : 0;
    ++player.extend.levyTimes;
    --player.extend.levyTimesRemaining;
    world.startCooldown(cooldown, kLevyCooldown);
    collectTaxes(player, bonus);
    return {{"userTime", toValue(cooldown)}, {"allianceTechCoin", bonus}};
}

// Uses neither the daily levies nor their cooldown; the rising gold price is what limits it.
Value CityArea::forceLevy(Player& player) {
    constexpr int kLackingGold = 1;
    if (isTreasuryFull(player)) return refuse(kTreasuryFull);
    if (!player.payGold(forcedLevyGold(player))) return refuse(kLackingGold);
    // Counted after the payment, so this levy is charged at the price that was shown and the reply
    // already holds the next, higher one.
    ++player.state<CityState>().forcedLevies;
    collectTaxes(player, 0);
    return {{"user", player.userValue()},
            {"nextlevyCoin", levyYield(player)},
            {"nextGold", forcedLevyGold(player)}};
}

// Expects its callers to have checked limits and payment. The alliance bonus goes to the player
// alone and does not enter the tribute.
void CityArea::collectTaxes(Player& player, int bonus) {
    player.addSilver(levyYield(player) + bonus);
    // Each mint level wins one more number of the 200, so level 20 finds 2 gold in one levy out of
    // ten on average, and a city without a mint never does.
    if (world.random().between(1, 200) <= player.buildingLevel(data::BUILDING_MINT))
        player.user.goldCoin += 2;
    if (Player* lord = lordOf(player)) {
        // The tribute is paid on top and not taken from the subject: a yield of 2750 leaves the
        // subject all 2750 and gives the lord another 550.
        const int tribute = levyYield(player) * kTribute / 100;
        Bond& bond = world.state<Vassalage>().bySubject[player.id()];
        bond.contribute += tribute;
        bond.lastContribute = world.now();
        lord->addSilver(tribute);
    }
    world.record(player, Deed::Levy);
}

// Counts only those with strictly more repute, so equals share a place: reputes of 90, 70, 70 and
// 50 rank 1, 2, 2 and 4.
Value CityArea::rank(Player& player) {
    const auto isAhead = [&](const Player* other) { return other->user.repute > player.user.repute; };
    return {{"rank", 1 + std::ranges::count_if(world.players(), isAhead)}};
}

Value CityArea::collectSalary(Player& player) {
    constexpr int kAlreadyTaken = 1;
    constexpr int kNoSalary = 2;
    const int salary = nobilityOf(tables, player).salary;
    if (salary == 0) return refuse(kNoSalary);
    if (player.state<CityState>().salaryTaken) return refuse(kAlreadyTaken);
    // Comes before the salary is marked as taken, so a player with a full treasury can spend some
    // silver and still collect today.
    if (isTreasuryFull(player)) return refuse(kTreasuryFull);
    player.state<CityState>().salaryTaken = true;
    player.addSilver(salary);
    world.record(player, Deed::CollectSalary);
    return {};
}

Player* CityArea::lordOf(const Player& subject) {
    const auto& bonds = world.state<Vassalage>().bySubject;
    // Searches with find because indexing the map would create an empty bond for every free player
    // who is asked about. A bond whose lord cannot be found also counts as no lord.
    const auto bond = bonds.find(subject.id());
    return bond == bonds.end() ? nullptr : world.findPlayer(bond->second.lordId);
}

bool CityArea::hasRoomForSubject(const Player& lord) {
    const auto serves = [&](const Player* other) { return lordOf(*other) == &lord; };
    return std::ranges::count_if(world.players(), serves) < nobilityOf(tables, lord).maxInferior;
}

// Does not test for room, which is up to the caller. Any earlier bond of the subject is
// overwritten, and its contribution starts again from zero.
void CityArea::subjugate(const Player& lord, const Player& subject) {
    // When a subject conquers its own lord, the old bond must go first, or the two would be lords
    // of each other.
    if (lordOf(lord) == &subject) world.state<Vassalage>().bySubject.erase(lord.id());
    world.state<Vassalage>().bySubject[subject.id()] = {.lordId = lord.id(), .lastContribute = world.now()};
}

Value CityArea::subjects(Player& player, const Value& params) {
    const Value userId = params["userId"];
    const Player* lord =
        userId.isPresent() ? world.findPlayer(idBelow(userId, Player::kUserIdOffset)) : &player;
    const Value rows = Value::array();
    for (const Player* other : world.players()) {
        // The test for a lord matters: with an unknown user id it is null, which would equal the
        // null lord of every free player and list them all as subjects.
        if (lord && lordOf(*other) == lord) rows.push(subjectValue(*other));
    }
    return {{"subjects", rows}};
}

Value CityArea::subjectValue(const Player& subject) {
    // Indexing adds a bond if there is none, so this may be called only for players who have a
    // lord, as subjects() makes sure.
    const Bond& bond = world.state<Vassalage>().bySubject[subject.id()];
    return {{"id", subject.id()},
            {"userId", bond.lordId},  // whose subject it is
            {"name", subject.user.name},
            {"level", subject.level()},
            {"cityId", subject.user.cityId},
            {"zoneId", zoneOf(subject.user.position)},
            {"contribute", bond.contribute},
            {"lastContribute", bond.lastContribute}};
}

Value CityArea::abandonSubject(Player& player, const Value& params) {
    constexpr int kNotASubject = 1;
    const Player* subject = world.findPlayer(params["userId"].asInt());
    if (!subject || lordOf(*subject) != &player) return refuse(kNotASubject);
    world.state<Vassalage>().bySubject.erase(subject->id());
    return {};
}

// Returns the first obstacle in this order. A player without a country may move to any country.
// With cities that end at 20, 40 and 60, a player of level 37 can choose between the last two, and
// one of level 30 only the middle one.
int CityArea::obstacleToMoving(const Player& player, const data::WorldCity& city) const {
    constexpr int kAlreadyThere = 2;
    constexpr int kOutgrown = 5;
    constexpr int kForeignCountry = 6;
    if (city.id == player.user.cityId) return kAlreadyThere;
    if (player.user.countryId != 0 && countryOfCity(city.id) != player.user.countryId) return kForeignCountry;
    if (player.level() > city.userLevel) return kOutgrown;
    return player.level() < entryLevel(tables, city) ? kLevelTooLow : 0;
}

// Lists the cities by the same test that migrate applies, but leaves the cooldown out, so they
// show even while the player has to wait.
Value CityArea::destinations(Player& player) {
    const Value rows = Value::array();
    for (const data::WorldCity& city : tables.worldCitys) {
        if (obstacleToMoving(player, city) != 0) continue;
        rows.push({{"id", city.id},
                   {"name", city.name},
                   {"maxLevel", city.userLevel},
                   {"thrive", thriveOf(world, city)}});
    }
    return {{"canMoveCity", rows}};
}

Value CityArea::migrate(Player& player, const Value& params) {
    constexpr int kUnknownCity = 1;
    constexpr int kCooling = 4;
    const data::WorldCity* city = tables.worldCitys.find(params["cityId"]);
    Cooldown& cooldown = player.cooldown(data::COOLDOWN_MIGRATE);
    if (!city) return refuse(kUnknownCity);
    // Only a level that is too low gets a worded refusal, since the text can name the level to
    // reach.
    if (const int obstacle = obstacleToMoving(player, *city); obstacle == kLevelTooLow) {
        return refuseSaying(obstacle,
                            fmt::format("ต้องถึงระดับ {} จึงจะย้ายไป{}ได้", entryLevel(tables, *city), city->name));
    } else if (obstacle != 0) {
        return refuse(obstacle);
    }
    if (cooldown.isRunning()) return refuse(kCooling);

    moveToCity(world, player, *city);
    world.startCooldown(cooldown, kMigrateCooldown);
    world.record(player, Deed::Migrate);
    return {{"user", player.userValue()}};
}

Value CityArea::rewardRating(Player& player) {
    constexpr int kAlreadyRewarded = 1;
    // Reads the old flag and sets it in one step; on a repeated request it is already set and
    // nothing changes.
    if (std::exchange(player.state<CityState>().hasRated, true)) return refuse(kAlreadyRewarded);
    player.user.goldCoin += kRatingReward;
    return {};
}

}  // namespace kingdoms::standin
