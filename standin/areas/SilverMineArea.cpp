/*
 * Lets a player hold one silver mine for a limited time and pays for it when the holding ends. The
 * holdings of all players lie in one world state keyed by user id, and holderOf() searches it for
 * the other direction, from mine to player. zone() must come before occupy(), because it remembers
 * the city that occupy() then uses. Conquest, giving up and expiry all end in release(), which
 * pays and frees the mine, while take() starts a holding. Simulated players are settled in a new
 * world and again whenever some holding has expired.
 */
#include "standin/areas/SilverMineArea.h"

#include <fmt/core.h>

#include "standin/alliances.h"
#include "standin/areas/DistrictArea.h"
#include "standin/areas/social/MailArea.h"
#include "standin/battle/battle.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr Seconds kHoldingTime = 4 * kHour;
constexpr Seconds kOccupyCooldown = 2 * kMinute;
// Shared by the three requests, so their own refusal codes start at 2.
constexpr int kUnknownMine = 1;

/// A request to occupy names no city, so it means the one whose mines the player last looked at.
struct Prospector {
    static constexpr const char* kName = "prospector";

    int cityId = 0;

    void fields(Archive& field) { field("cityId", cityId); }
};

}  // namespace

// Names one mine. holderOf() finds holders by comparing all three numbers.
struct SilverMineArea::Site {
    int cityId = 0;
    int zoneId = 0;
    int position = 0;

    bool operator==(const Site&) const = default;
    void fields(Archive& field) {
        field("cityId", cityId);
        field("zoneId", zoneId);
        field("position", position);
    }
};

// Pay is reckoned from since, and expireTime is the latest moment that still earns.
struct SilverMineArea::Holding {
    Site site;
    Seconds since = 0;
    Seconds expireTime = 0;

    void fields(Archive& field) {
        field("site", site);
        field("since", since);
        field("expireTime", expireTime);
    }
};

// The key allows a player one mine, but nothing here stops two players from having the same site;
// callers of take() see to that.
struct SilverMineArea::Holdings {
    static constexpr const char* kName = "silverMines";

    std::map<int, Holding> byUser;

    void fields(Archive& field) { field("byUser", byUser); }
};

SilverMineArea::SilverMineArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_CITY_SILVERORE, &SilverMineArea::zone);
    on(C_CITY_ATTACK_SILVERORE, &SilverMineArea::occupy);
    on(C_CITY_GIVEUP_SILVERORE, &SilverMineArea::giveUp);
}

void SilverMineArea::onNewWorld() {
    settleSimulatedPlayers();
}

void SilverMineArea::onTick() {
    // Collected first, because release() removes entries from the map that the loop walks through.
    std::vector<Player*> expired;
    for (const auto& [userId, holding] : world.state<Holdings>().byUser) {
        if (holding.expireTime <= world.now()) expired.push_back(world.findPlayer(userId));
    }
    for (Player* player : expired) release(*player);
    if (!expired.empty()) settleSimulatedPlayers();
}

void SilverMineArea::settleSimulatedPlayers() {
    constexpr int kRichPlaces = 10;
    for (const Player* player : world.simulatedPlayers()) {
        if (player->user.countryId == 0 || world.state<Holdings>().byUser.contains(player->id())) continue;
        // Made without siteOf(), so the player's city must be in the table of world cities, where
        // outputOf() looks it up.
        const Site site{
            .cityId = player->user.cityId, .zoneId = 1, .position = world.random().between(1, kRichPlaces)};
        // A place already taken is not drawn again; the player waits for the next settling. Random
        // lengths of one to four hours spread out the ends.
        if (!holderOf(site)) take(*player, site, world.random().between(kHour, kHoldingTime));
    }
}

// Checks what a request names: the city exists, the zone is one of its silver zones and the
// position has a silver type. outputOf() dereferences its lookups directly and relies on this.
std::optional<SilverMineArea::Site> SilverMineArea::siteOf(const Value& cityId, const Value& params) const {
    const data::WorldCity* city = tables.worldCitys.find(cityId);
    const int zoneId = params["zoneId"].asInt();
    if (!city || zoneId < 1 || zoneId > city->silverZones() || !tables.silverTypes.find(params["position"]))
        return std::nullopt;
    return Site{.cityId = city->id, .zoneId = zoneId, .position = params["position"].asInt()};
}

int SilverMineArea::outputOf(const Site& site) const {
    // Only zone 1 has mines of differing richness. In a city of level 20, type 3 there gives (1 +
    // 3) * 10 * 20 = 800 an hour, and a mine in another zone 400.
    const int richness = site.zoneId == 1 ? tables.silverTypes.find(site.position)->type : 1;
    return (1 + richness) * 10 * tables.worldCitys.find(site.cityId)->userLevel;
}

Player* SilverMineArea::holderOf(const Site& site) {
    for (const auto& [userId, holding] : world.state<Holdings>().byUser) {
        if (holding.site == site) return world.findPlayer(userId);
    }
    return nullptr;
}

Value SilverMineArea::zone(Player& player, const Value& params) {
    // Position 1 is filled in just to have city and zone checked; the loop below counts on from
    // it.
    const auto first = siteOf(params["cityId"], {{"zoneId", params["zoneId"]}, {"position", 1}});
    if (!first) return refuse(kUnknownMine);
    player.state<Prospector>().cityId = first->cityId;

    const Value mines = Value::array();
    for (Site site = *first; site.position <= data::AREA_POSITION_NUM; ++site.position)
        mines.push(mineValue(site));
    return {{"cityId", first->cityId},
            {"zoneId", first->zoneId},
            {"zoneNum", world.area<DistrictArea>().playerZones(*tables.worldCitys.find(first->cityId))},
            {"serverTime", world.now()},
            {"mines", mines}};
}

Value SilverMineArea::mineValue(const Site& site) {
    Value mine{{"position", site.position}, {"output", outputOf(site)}, {"userId", 0}, {"expireTime", 0}};
    if (const Player* holder = holderOf(site)) {
        const Alliance* alliance = allianceOf(world, *holder);
        mine.set("userId", holder->id());
        // operator[] adds nothing here, since holderOf() has just found the entry.
        mine.set("expireTime", world.state<Holdings>().byUser[holder->id()].expireTime);
        mine.set("owner", {{"userName", holder->user.name},
                           {"level", holder->level()},
                           {"allianceName", alliance ? Value(alliance->name) : Value()}});
    }
    return mine;
}

Value SilverMineArea::occupy(Player& player, const Value& params) {
    constexpr int kForeignCity = 2;
    constexpr int kHoldsOneAlready = 3;
    constexpr int kCooling = 4;
    constexpr int kNoMobility = 5;
    const auto site = siteOf(player.state<Prospector>().cityId, params);
    if (!site) return refuse(kUnknownMine);
    if (countryOfCity(site->cityId) != player.user.countryId) return refuse(kForeignCity);
    if (world.state<Holdings>().byUser.contains(player.id())) return refuse(kHoldsOneAlready);
    if (player.cooldown(data::COOLDOWN_ORDER).isRunning()) return refuse(kCooling);
    // The payment is the last test, so a refused request costs nothing.
    if (!player.payMobility(1)) return refuse(kNoMobility);

    Player* holder = holderOf(*site);
    // Rounded down: a city of level 25 has guards of level 12.
    const int guardLevel = tables.worldCitys.find(site->cityId)->userLevel / 2;
    const Outcome outcome =
        fightSingle(world, sideOf(tables, player),
                    holder ? sideOf(tables, *holder) : garrison("ยามเฝ้าเหมือง", guardLevel));
    // Runs after a defeat as well as after a victory.
    world.startCooldown(player.cooldown(data::COOLDOWN_ORDER), kOccupyCooldown);
    if (holder) {
        // The result is turned round for the holder, whose success is the attacker's failure.
        world.postReportMail(*holder, !outcome.won, fmt::format("{}บุกชิงเหมือง", player.user.name),
                             fmt::format("{} ยกทัพมาชิงเหมืองเงินของท่าน", MailArea::mention(player)),
                             outcome.reportId);
    }
    if (outcome.won) {
        // The old holder goes first: it is paid up to this moment, and the site is free before
        // take() gives it to the winner.
        if (holder) release(*holder);
        take(player, *site, kHoldingTime);
        world.record(player, Deed::OccupyMine);
    }
    return {{"report", outcome.reportId}};
}

Value SilverMineArea::giveUp(Player& player, const Value& params) {
    constexpr int kNotTheHolder = 2;
    // The city comes from the request here, not from the one remembered by zone().
    const auto site = siteOf(params["city"], params);
    if (!site) return refuse(kUnknownMine);
    // Also refuses a mine that nobody holds, as null differs from the player's address.
    if (holderOf(*site) != &player) return refuse(kNotTheHolder);
    release(player);
    return {};
}

// Replaces a holding the player already has without paying for it, so callers make sure that there
// is none.
void SilverMineArea::take(const Player& player, const Site& site, Seconds length) {
    world.state<Holdings>().byUser[player.id()] = {
        .site = site, .since = world.now(), .expireTime = world.now() + length};
}

void SilverMineArea::release(Player& player) {
    // The player must have a holding, since mapped() needs the entry that extract() takes out.
    const Holding holding = world.state<Holdings>().byUser.extract(player.id()).mapped();
    // A tick that comes late adds nothing, because time after expireTime is cut off.
    const Seconds held = std::min(world.now(), holding.expireTime) - holding.since;
    // Multiplying before dividing lets parts of an hour count: 800 an hour for an hour and a half
    // pays 1200.
    const auto silver = static_cast<int>(outputOf(holding.site) * held / kHour);
    player.addSilver(silver);
    if (player.isSimulated) return;
    world.postSystemMail(player, "รายได้จากเหมืองเงิน",
                         fmt::format("การครองเหมืองสิ้นสุดลงแล้ว ท่านได้รับเงิน {}", silver));
}

}  // namespace kingdoms::standin
