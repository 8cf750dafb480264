/*
 * Shows the players who live in a city's zones and handles what they do to each other: attacks on
 * foreigners, conquest of countrymen, bought protection and trade. Players come from the world by
 * the id in the request, and battles go through fightSingle, whose outcome decides rewards, bonds
 * and the mails sent. Each player remembers a hatred for every other one, which grows with attacks
 * and picks the enmity row that sets attack strength and protection after a defeat. Lords and
 * subjects are left to CityArea, so its rules hold for conquests too.
 */
#include "standin/areas/DistrictArea.h"

#include <fmt/core.h>

#include "base/utf8.h"
#include "standin/alliances.h"
#include "standin/areas/CityArea.h"
#include "standin/areas/social/MailArea.h"
#include "standin/battle/battle.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr Seconds kProtectionTime = 8 * kHour;
constexpr Seconds kAttackCooldown = 2 * kMinute;
constexpr int kHatredPerAttack = 120;
constexpr int kCaravansPerDay = 5;
/// Of a caravan's profit, in percent.
constexpr int kAllianceShare = 10;
constexpr int kLongestMessage = 60;
constexpr int kUnknown = 1;

constexpr std::array kGreetings{"ยินดีต้อนรับสหายทุกท่าน แวะมาค้าขายกันได้", "ผู้ใดมารุกราน จะได้เห็นฝีมือขุนพลของข้า",
                                "เมืองเล็กแต่ใจใหญ่ ขออยู่อย่างสงบ", "กำลังหาพันธมิตรร่วมรบ ส่งจดหมายมาได้เลย",
                                "เพื่อเกียรติแห่งแคว้น!"};

struct DistrictState {
    static constexpr const char* kName = "district";

    // Unset means that the player never wrote one and a greeting is shown instead; a message
    // changed to empty text stays empty.
    std::optional<std::string> message;
    std::map<int, int> hatred;  ///< by user id
    int caravans = 0;           ///< today

    void fields(Archive& field) {
        field("message", message);
        field("hatred", hatred);
        field("caravans", caravans);
    }
};

Value nameOf(const Player& player) {
    return {{"userId", player.id()}, {"userName", player.user.name}};
}

}  // namespace

DistrictArea::DistrictArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_CITY, &DistrictArea::zone);
    on(C_CITY_INFO, &DistrictArea::ownerInfo);
    on(C_CITY_CHANGE_MSG, &DistrictArea::changeMessage);
    on(C_CITY_IMMUNITY, &DistrictArea::buyProtection);
    on(C_CITY_ATTACK, &DistrictArea::attack);
    on(C_CITY_CONQUER, &DistrictArea::conquer);
    on(C_TRADE_SENDTRADE, &DistrictArea::trade);
}

// The bought protections count anew, which brings their price back to that of the first. Hatred
// and the message carry over.
void DistrictArea::onNewDay(Player& player) {
    player.extend.protectTimes = 0;
    player.state<DistrictState>().caravans = 0;
}

// Reaches up to the last zone that has a resident, and at least to the first player zone, so a
// city without players still has a zone to show. With the last at 5 and 2 silver zones, the result
// is 5 + 1 - 2 = 4.
int DistrictArea::playerZones(const data::WorldCity& city) {
    int last = city.firstPlayerZone();
    for (const Player* player : world.players()) {
        if (player->user.cityId == city.id) last = std::max(last, zoneOf(player->user.position));
    }
    return last + 1 - city.silverZones();
}

Value DistrictArea::zone(Player& player, const Value& params) {
    const data::WorldCity* city = tables.worldCitys.find(params["cityId"]);
    if (!city) return refuse(kUnknown);
    const Value users = Value::array();
    for (const Player* other : world.players()) {
        if (other->user.cityId == city->id && zoneOf(other->user.position) == params["zoneId"].asInt())
            users.push(residentValue(player, *other));
    }
    return {{"cityId", city->id}, {"zoneNum", playerZones(*city)}, {"users", users}};
}

// The place is folded into the zone, counting from 1: if a zone had 10 places, position 23 would
// be shown as 3 and position 20 as 10, not 0. The viewer cannot be const, because asking for the
// enmity may record a first hatred.
Value DistrictArea::residentValue(Player& viewer, const Player& resident) {
    const Alliance* alliance = allianceOf(world, resident);
    return {{"userId", resident.id()},
            {"userName", resident.user.name},
            {"level", resident.level()},
            {"position", (resident.user.position - 1) % data::AREA_POSITION_NUM + 1},
            {"shape", resident.user.shape},
            {"enmityLevel", enmityOf(viewer, resident).level - 1},
            {"countryId", resident.user.countryId},
            {"allianceLevel", alliance ? alliance->badgeLevel : 0},
            {"badgeId", alliance ? alliance->badgeId : 0}};
}

int& DistrictArea::hatredOf(Player& player, const Player& other) {
    // Simulated foreigners bear old grudges of every size.
    const bool isForeign = other.user.countryId != 0 && other.user.countryId != player.user.countryId;
    // Multiplication and remainder bind tighter than the shift, which therefore lies between 0 and
    // 8 and gives 25 to 6400. Id 4 has 20 % 9 = 2 and starts at 100. The id decides, not chance,
    // so the same player always starts with the same grudge.
    const int atFirst = other.isSimulated && isForeign ? 25 << other.id() * 5 % 9 : 0;
    // The starting value is used only when there is no entry yet; later calls return the stored
    // number. Callers add to it through the reference.
    return player.state<DistrictState>().hatred.try_emplace(other.id(), atFirst).first->second;
}

// Takes the last row whose threshold is reached, so the table has to be sorted by rising hatred
// and must have a first row, which also serves when none is reached. With thresholds of 0, 100 and
// 500, a hatred of 120 gives the second row.
const data::HatredType& DistrictArea::enmityOf(Player& player, const Player& other) {
    const data::HatredType* reached = &*tables.hatredTypes.begin();
    for (const data::HatredType& row : tables.hatredTypes) {
        if (row.hatred <= hatredOf(player, other)) reached = &row;
    }
    return *reached;
}

Value DistrictArea::ownerInfo(Player& /*player*/, const Value& params) {
    Player* owner = world.findPlayer(params["userId"].asInt());
    if (!owner) return refuse(kUnknown);

    CityArea& cities = world.area<CityArea>();
    const Value subjects = Value::array();
    for (const Player* other : world.players()) {
        if (cities.lordOf(*other) == owner) subjects.push(nameOf(*other));
    }
    const Player* lord = cities.lordOf(*owner);
    // Real players get the first greeting. Simulated ones get one by their id, so it stays the
    // same on each visit: with five greetings, id 7 shows the third.
    const char* greeting = kGreetings[owner->isSimulated ? owner->id() % kGreetings.size() : 0];
    return {{"userName", owner->user.name},
            {"level", owner->level()},
            {"message", owner->state<DistrictState>().message.value_or(greeting)},
            {"countryId", owner->user.countryId},
            {"laird", lord ? nameOf(*lord) : Value::array()},
            {"subjects", subjects},
            {"protectTime", owner->protectTime}};
}

Value DistrictArea::changeMessage(Player& player, const Value& params) {
    constexpr int kTooLong = 2;
    const std::string message = params["message"].asText();
    // Counts characters and not bytes. A Thai letter takes three bytes in UTF-8, so a limit on
    // bytes would stop Thai text after 20 letters.
    if (static_cast<int>(utf8::length(message)) > kLongestMessage) return refuse(kTooLong);
    player.state<DistrictState>().message = message;
    return {};
}

Value DistrictArea::buyProtection(Player& player) {
    constexpr int kLackingGold = 1;
    constexpr int kUsualPrice = 100;
    // The number of this purchase sets its price. It is stored only once the payment has gone
    // through, so a failed attempt does not make the next one dearer.
    const int purchase = player.extend.protectTimes + 1;
    if (!player.payGold(
            goldPrice(tables, data::staticInfo::ID_APPLY_PROTECT, purchase).value_or(kUsualPrice)))
        return refuse(kLackingGold);
    player.extend.protectTimes = purchase;
    // Adds to protection that is still running and otherwise counts from now: with 3 hours left
    // the player ends up with 11, with none left 8.
    player.protectTime = std::max(player.protectTime, world.now()) + kProtectionTime;
    return {{"cityUser", {{"protectTime", player.protectTime}}}};
}

Value DistrictArea::attack(Player& player, const Value& params) {
    constexpr int kCountryman = 2;
    constexpr int kUnequal = 3;
    constexpr int kProtected = 4;
    constexpr int kCooling = 5;
    constexpr int kNoMobility = 6;
    Player* target = world.findPlayer(params["userId"].asInt());
    if (!target) return refuse(kUnknown);
    // Also keeps players from attacking themselves, and treats two players without a country as
    // countrymen.
    if (target->user.countryId == player.user.countryId) return refuse(kCountryman);
    if (!data::canFight(player.level(), target->level())) return refuse(kUnequal);
    if (target->protectTime != 0) return refuse(kProtected);
    if (player.cooldown(data::COOLDOWN_ORDER).isRunning()) return refuse(kCooling);
    // The last check, because it spends mobility; a refusal further up leaves it untouched.
    if (!player.payMobility(1)) return refuse(kNoMobility);

    // Read before the hatred grows, so this attack strengthens only the next one. The row belongs
    // to the tables and still holds the same values when the protection is set below.
    const data::HatredType& enmity = enmityOf(player, *target);
    const Reward reward{.exploit = 4 * target->level()};
    const Outcome outcome = fightSingle(world, sideOf(tables, player).boost(enmity.attackMulti, 0),
                                        sideOf(tables, *target), reward);
    if (outcome.won) {
        grant(world, player, reward);
        addRepute(tables, player, 3 * target->level());
        // Only a defeat protects the target, for a time that depends on how much the attacker
        // hates them.
        target->protectTime = world.now() + enmity.protectTime;
    }
    // Both sides' hatred grows whoever wins, each in its own player's state.
    hatredOf(player, *target) += kHatredPerAttack;
    hatredOf(*target, player) += kHatredPerAttack;
    // Whoever attacks gives up their own protection, even when the attack fails.
    player.protectTime = 0;
    world.startCooldown(player.cooldown(data::COOLDOWN_ORDER), kAttackCooldown);
    // Both sides get a mail about the same report, each with the result from their own point of
    // view.
    world.postReportMail(player, outcome.won, fmt::format("โจมตี{}", target->user.name),
                         fmt::format("ท่านยกทัพไปโจมตีเมืองของ {}", MailArea::mention(*target)),
                         outcome.reportId);
    world.postReportMail(*target, !outcome.won, fmt::format("ถูก{}โจมตี", player.user.name),
                         fmt::format("{} ยกทัพมาโจมตีเมืองของท่าน", MailArea::mention(player)), outcome.reportId);
    world.record(player, Deed::AttackPlayer);
    return {{"report", outcome.reportId}};
}

// Unlike an attack, this starts no cooldown, raises no hatred and gives no protection to the
// loser. The target may serve another lord, or even be the player's own lord; subjugate sorts out
// the old bonds.
Value DistrictArea::conquer(Player& player, const Value& params) {
    constexpr int kForeigner = 2;
    constexpr int kAlreadyASubject = 3;
    constexpr int kNoRoom = 4;
    constexpr int kProtected = 5;
    constexpr int kNoMobility = 6;
    CityArea& cities = world.area<CityArea>();
    Player* target = world.findPlayer(params["userId"].asInt());
    // Players have to be kept from choosing themselves here, since the country check below would
    // let them through.
    if (!target || target == &player) return refuse(kUnknown);
    if (target->user.countryId != player.user.countryId) return refuse(kForeigner);
    if (cities.lordOf(*target) == &player) return refuse(kAlreadyASubject);
    // Asked before the battle, because subjugate itself would take in a subject beyond the limit.
    if (!cities.hasRoomForSubject(player)) return refuse(kNoRoom);
    if (target->protectTime != 0) return refuse(kProtected);
    if (!player.payMobility(1)) return refuse(kNoMobility);

    const Outcome outcome = fightSingle(world, sideOf(tables, player), sideOf(tables, *target));
    if (outcome.won) cities.subjugate(player, *target);
    world.postReportMail(*target, !outcome.won, fmt::format("{}บุกยึดเมือง", player.user.name),
                         fmt::format("{} ยกทัพมาหมายจะให้ท่านเป็นเมืองขึ้น", MailArea::mention(player)),
                         outcome.reportId);
    return {{"report", outcome.reportId}};
}

Value DistrictArea::trade(Player& player, const Value& params) {
    constexpr int kNoMarket = 2;
    constexpr int kNoneLeft = 3;
    const Player* partner = world.findPlayer(params["toUserId"].asInt());
    if (!partner || partner == &player) return refuse(kUnknown);
    const data::WorldCity* market = tables.worldCitys.find(partner->user.cityId);
    if (!market || !market->hasTrade()) return refuse(kNoMarket);
    if (player.state<DistrictState>().caravans >= kCaravansPerDay) return refuse(kNoneLeft);

    const int offices =
        player.buildingLevel(data::BUILDING_TRADE_OFFICE) + player.buildingLevel(data::BUILDING_CUSTOM_HOUSE);
    // The market's prosperity and the partner's level make the base, and each level of the two
    // trade buildings adds one percent. A thrive of 1000, a partner of level 20 and 30 building
    // levels give (500 + 400) * 130 / 100 = 1170 silver.
    const int silver = (thriveOf(world, *market) / 2 + 20 * partner->level()) * (100 + offices) / 100;
    ++player.state<DistrictState>().caravans;
    player.addSilver(silver);
    world.record(player, Deed::Trade);
    return {{"user", {{"name", partner->user.name}}},
            {"userCaravan", {{"silver", silver}}},
            {"contributeSilver", player.user.allianceId != 0 ? silver * kAllianceShare / 100 : 0}};
}

}  // namespace kingdoms::standin
