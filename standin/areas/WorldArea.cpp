/*
 * Serves the world map: it describes cities and farms, and lets players invest in a city, declare
 * war on a city or farm, and harvest or give up a farm. Who holds a place is read through holderOf
 * and a running war through warOver, so the map and the requests work on the same records. The
 * detail replies use the same helpers as the requests to tell the client in advance what would be
 * refused. Harvests counts a player's harvests and is emptied on a new day.
 */
#include "standin/areas/WorldArea.h"

#include <fmt/core.h>

#include "standin/alliances.h"
#include "standin/areas/CityArea.h"
#include "standin/rules.h"
#include "standin/wars.h"

namespace kingdoms::standin {
namespace {

constexpr Seconds kInvestCooldown = 10 * kMinute;
constexpr int kHarvestsPerDay = 3;
// Shared by the handlers for a city or farm id that does not exist, which is why their own codes
// start at 2.
constexpr int kUnknownPlace = 1;

/// By a city's picture.
constexpr std::array kDescriptions{
    "หมู่บ้านเล็ก ๆ อันสงบสุข ที่ซึ่งเจ้าเมืองทุกคนเริ่มต้นสร้างตัว", "เมืองชายแดนที่อุดมด้วยเหมืองเงิน เหมาะแก่เจ้าเมืองที่เพิ่งเข้าร่วมแคว้น",
    "เมืองป้อมปราการบนเส้นทางคาราวาน พ่อค้าและนักรบผ่านไปมาไม่ขาดสาย", "หัวเมืองใหญ่ที่มีกำแพงแน่นหนา เป็นอู่ข้าวอู่น้ำของทั้งแคว้น",
    "มหานครอันโอ่อ่าที่ทั้งสามแคว้นหมายปอง ผู้ใดได้ครองย่อมมีชื่อก้องแผ่นดิน"};

struct Harvests {
    static constexpr const char* kName = "harvests";

    // Keyed by farm id, so the daily limit applies to each farm separately; a farm not yet
    // harvested has no entry or a 0.
    std::map<int, int> byFarm;  ///< today

    void fields(Archive& field) { field("byFarm", byFarm); }
};

std::optional<int> farmOf(const Value& params) {
    const auto id = params["farmId"].toInt();
    // An empty optional compares less than any number, so this test also turns down an id that
    // could not be read. Callers can then use the result as a valid farm number.
    return id >= 1 && id <= kFarmCount ? id : std::nullopt;
}

int outputOf(int farmId) {
    // Evaluated from left to right, giving 2000 to 6500 silver in steps of 500. Farm 1 yields 2000
    // + 7 * 500 = 5500, farm 2 yields 4000 and farm 10 yields 2000.
    return 2000 + farmId * 7 % 10 * 500;
}

bool mayInvest(const Player& player, const data::WorldCity& city) {
    // A city of country 0 is open to everyone. This goes by countryOfCity, while
    // obstacleToInvading goes by the city's present holder.
    return countryOfCity(city.id) == 0 || countryOfCity(city.id) == player.user.countryId;
}

bool isLeader(Player& player) {
    return player.user.allianceId != 0 && player.state<Membership>().post == Membership::kLeader;
}

}  // namespace

WorldArea::WorldArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_WORLD_GETINFO, &WorldArea::worldInfo);
    on(C_WORLD_CITY, &WorldArea::cityDetail);
    on(C_WORLD_INVEST, &WorldArea::invest);
    on(C_WORLD_REGIONTEAM, &WorldArea::invade);
    on(C_WORLD_FARM, &WorldArea::farmDetail);
    on(C_WORLD_HARVEST, &WorldArea::harvest);
    on(C_WORLD_APPLAYWAR, &WorldArea::applyForWar);
    on(C_WORLD_ABANDONFARM, &WorldArea::abandonFarm);
}

// Every third alliance starts with a farm, and the last farms lie fallow.
void WorldArea::onNewWorld() {
    int place = 0;
    for (const auto& [id, alliance] : world.state<Alliances>().byId) {
        const int farmId = place / 3 + 1;
        // The counter moves on for skipped alliances too. Places 0, 3 and 6 receive farms 1, 2 and
        // 3, and alliances beyond the last farm get none.
        if (place++ % 3 != 0 || farmId > kFarmCount) continue;
        holderOf(world, WarKind::Farm, farmId) = {.allianceId = id, .countryId = alliance.countryId};
    }
}

void WorldArea::onNewDay(Player& player) {
    player.state<Harvests>() = {};
}

Value WorldArea::worldInfo(Player& player) {
    const Value cities = Value::object();
    for (const data::WorldCity& city : tables.worldCitys)
        cities.set(std::to_string(city.id), cityValue(player, city));
    const Value farms = Value::array();
    for (int id = 1; id <= kFarmCount; ++id) farms.push(farmValue(id));
    return {{"citys", cities}, {"farms", farms}};
}

// The canAreaWar flag covers country and level but not wars already declared; invade checks those
// in addition. City levels must lie between 1 and 5, the number of descriptions, or at() throws.
Value WorldArea::cityValue(const Player& player, const data::WorldCity& city) {
    return {{"id", city.id},
            {"countryId", holderOf(world, WarKind::Area, city.id).countryId},
            {"canAreaWar", obstacleToInvading(player, city) == 0 ? 1 : 0},
            {"type", city.level},
            {"desc", kDescriptions.at(city.level - 1)}};
}

Value WorldArea::farmValue(int farmId) {
    // Null when no alliance is found for the farm; the badge is then sent as 0 and the name as an
    // empty Value.
    const Alliance* holder = findAlliance(world, holderOf(world, WarKind::Farm, farmId).allianceId);
    return {{"id", farmId},
            {"name", placeName(world, WarKind::Farm, farmId)},
            {"output", outputOf(farmId)},
            {"badgeId", holder ? holder->badgeId : 0},
            {"badgeLevel", holder ? holder->badgeLevel : 0},
            {"allianceName", holder ? Value(holder->name) : Value()}};
}

Value WorldArea::cityDetail(Player& player, const Value& params) {
    const data::WorldCity* city = tables.worldCitys.find(params["cityId"]);
    if (!city) return refuse(kUnknownPlace);

    const int thrive = thriveOf(world, *city);
    const int migrateError = world.area<CityArea>().obstacleToMoving(player, *city);
    // The city is grayed out when none of the three actions is possible: moving there, investing
    // and invading.
    const bool isOutOfReach =
        migrateError != 0 && !mayInvest(player, *city) && obstacleToInvading(player, *city) != 0;
    // The price rises by 1 for every full 50 of thrive: 49 gives 100, and 500 gives 110.
    return {{"city",
             {{"cityId", city->id},
              {"thrive", thrive},
              {"currOccupancy", warOver(world, WarKind::Area, city->id) ? 6500 : 10000},
              {"price", 100 + thrive / 50},
              {"gray", isOutOfReach ? 1 : 0},
              {"migrateError", migrateError},
              {"investError", mayInvest(player, *city) ? 0 : 1}}}};
}

Value WorldArea::invest(Player& player, const Value& params) {
    constexpr int kForeignCity = 2;
    constexpr int kCooling = 3;
    constexpr int kLackingSilver = 4;
    const data::WorldCity* city = tables.worldCitys.find(params["cityId"]);
    // Despite its key, this is the number of the chosen option, counted from 1, and not an amount
    // of thrive.
    const int option = params["thrive"].asInt();
    if (!city || option < 1 || option > std::ssize(data::kInvestments)) return refuse(kUnknownPlace);
    if (!mayInvest(player, *city)) return refuse(kForeignCity);
    Cooldown& cooldown = player.cooldown(data::COOLDOWN_INVEST);
    if (cooldown.isRunning()) return refuse(kCooling);

    const int prestige = data::kInvestments[option - 1];
    // A reference to the stored value. The silver is worked out from the thrive before this
    // investment, so the addition has to come after the payment.
    int& thrive = thriveOf(world, *city);
    if (!player.paySilver(static_cast<int>(data::investmentSilver(thrive, prestige))))
        return refuse(kLackingSilver);
    thrive += prestige;
    // An investment of 10 by a player of level 5 earns 2 * 10 * 5 = 100 repute.
    addRepute(tables, player, 2 * prestige * player.level());
    world.startCooldown(cooldown, kInvestCooldown);
    world.record(player, Deed::Invest);
    return {};
}

// Its codes fit between kUnknownPlace and the two that invade adds, so invade can pass them on
// unchanged.
int WorldArea::obstacleToInvading(const Player& player, const data::WorldCity& city) {
    constexpr int kNoCountry = 2;
    constexpr int kNotAnEnemy = 3;
    constexpr int kUnequal = 4;
    constexpr int kWidestLevelGap = 20;
    const data::WorldCity* home = tables.worldCitys.find(player.user.cityId);
    const int owner = holderOf(world, WarKind::Area, city.id).countryId;
    if (player.user.countryId == 0 || !home) return kNoCountry;
    // Comparing addresses works because both rows come from tables.worldCitys; a copied row would
    // not be recognised as the player's home.
    if (owner == 0 || owner == player.user.countryId || &city == home) return kNotAnEnemy;
    // A gap of exactly 20 is still allowed: from a home of level 30, a city of level 50 can be
    // invaded and one of 51 cannot.
    return std::abs(city.userLevel - home->userLevel) > kWidestLevelGap ? kUnequal : 0;
}

Value WorldArea::invade(Player& player, const Value& params) {
    constexpr int kAlreadyContested = 5;
    constexpr int kAlreadyAtWar = 6;
    const data::WorldCity* city = tables.worldCitys.find(params["cityId"]);
    if (!city) return refuse(kUnknownPlace);
    if (const int obstacle = obstacleToInvading(player, *city)) return refuse(obstacle);
    // One war at a time for the city, and below, one city war at a time for the player. Both must
    // be ruled out before declareWar.
    if (warOver(world, WarKind::Area, city->id)) return refuse(kAlreadyContested);
    if (nextWarOf(world, player, WarKind::Area)) return refuse(kAlreadyAtWar);

    declareWar(world, player, WarKind::Area, city->id);
    world.postSystemMail(player, "ประกาศศึกชิงนคร",
                         fmt::format("ท่านประกาศศึกกับ{}แล้ว เข้าร่วมทัพได้ที่หน้ากิจกรรม", city->name));
    return {};
}

bool WorldArea::holdsFarm(const Player& player, int farmId) {
    // Without the first test, a player with alliance 0 would match a farm whose holder is recorded
    // as 0.
    return player.user.allianceId != 0 &&
           holderOf(world, WarKind::Farm, farmId).allianceId == player.user.allianceId;
}

Value WorldArea::farmDetail(Player& player, const Value& params) {
    const auto farmId = farmOf(params);
    if (!farmId) return refuse(kUnknownPlace);
    const bool isOwn = holdsFarm(player, *farmId);
    // The levyError field reflects ownership alone; that the day's harvests are used up shows in
    // reapTimes against harvestNum.
    return {{"farm",
             {{"id", farmId},
              {"harvestNum", kHarvestsPerDay},
              {"reapTimes", player.state<Harvests>().byFarm[*farmId]},
              {"levyError", isOwn ? 0 : 1},
              {"isCapture", isOwn ? 1 : 0},
              {"abandonError", isOwn && isLeader(player) ? 0 : 1}}}};
}

Value WorldArea::harvest(Player& player, const Value& params) {
    constexpr int kNotOwn = 2;
    constexpr int kNoneLeft = 3;
    const auto farmId = farmOf(params);
    if (!farmId) return refuse(kUnknownPlace);
    if (!holdsFarm(player, *farmId)) return refuse(kNotOwn);
    // A reference into the player's state, created as 0 on the first harvest, so the increment
    // below is what uses up one of the three.
    int& reapTimes = player.state<Harvests>().byFarm[*farmId];
    if (reapTimes >= kHarvestsPerDay) return refuse(kNoneLeft);

    ++reapTimes;
    player.addSilver(outputOf(*farmId));
    Value reply{{"userFarmReap", {{"reapTimes", reapTimes}}}};
    world.record(player, Deed::Harvest);
    return reply;
}

Value WorldArea::applyForWar(Player& player, const Value& params) {
    constexpr int kNoAlliance = 2;
    constexpr int kAlreadyOwn = 3;
    constexpr int kAlreadyContested = 4;
    constexpr int kAlreadyAtWar = 5;
    const auto farmId = farmOf(params);
    if (!farmId) return refuse(kUnknownPlace);
    if (player.user.allianceId == 0) return refuse(kNoAlliance);
    // A farm that the player's alliance does not hold passes, whether another alliance has it or
    // none does.
    if (holdsFarm(player, *farmId)) return refuse(kAlreadyOwn);
    if (nextWarOf(world, player, WarKind::Farm)) return refuse(kAlreadyAtWar);
    if (warOver(world, WarKind::Farm, *farmId)) return refuse(kAlreadyContested);
    declareWar(world, player, WarKind::Farm, *farmId);
    return {};
}

Value WorldArea::abandonFarm(Player& player, const Value& params) {
    constexpr int kNotOwn = 2;
    constexpr int kNotTheLeader = 3;
    const auto farmId = farmOf(params);
    if (!farmId) return refuse(kUnknownPlace);
    if (!holdsFarm(player, *farmId)) return refuse(kNotOwn);
    if (!isLeader(player)) return refuse(kNotTheLeader);
    // Replaces the whole record, so neither the alliance nor the country stays behind as holder.
    holderOf(world, WarKind::Farm, *farmId) = {};
    return {};
}

}  // namespace kingdoms::standin
