/*
 * Keeps the declared wars, the holders of places and the origin of the mine war's timetable
 * together in one state of the world. Declaring appends a war to the schedule; concluding removes
 * it and, if the attackers won, rewrites the holder. Queries search the schedule from the front
 * and work out a player's side from alliance and city. The mine war is not on the schedule: its
 * times are computed from the clock whenever they are asked for.
 */
#include "standin/wars.h"

#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr Seconds kMusterTime = 3 * kMinute;
constexpr Seconds kMineWarLength = 12 * kMinute;
// Twelve minutes of war and two of rest, so a new war starts every 14 minutes.
constexpr Seconds kMineWarPeriod = kMineWarLength + 2 * kMinute;

constexpr std::array<const char*, kFarmCount> kFarmNames{"ไร่ลมหนาว", "ไร่ชายฝั่ง",   "นาบัวหลวง", "ไร่เชิงผา",
                                                         "นาน้ำค้าง",  "ไร่ตะวันรอน", "นารวงทอง", "นาหมอกขาว",
                                                         "ไร่ทุ่งหงส์",  "ไร่กลางดง"};

struct Wars {
    static constexpr const char* kName = "wars";

    // Stays sorted by battleTime without a sort, because declareWar() appends and gives every war
    // the same muster time.
    std::vector<War> scheduled;
    std::map<int, Holder> cities;
    std::map<int, Holder> farms;
    // The start of one war, from which the others follow in whole periods.
    Seconds firstMineWar = 0;

    void fields(Archive& field) {
        field("scheduled", scheduled);
        field("cities", cities);
        field("farms", farms);
        field("firstMineWar", firstMineWar);
    }
};

template <class Test>
const War* firstWar(World& world, Test test) {
    // Has to be a reference, since the pointer returned leads into this vector.
    const std::vector<War>& wars = scheduledWars(world);
    const auto found = std::ranges::find_if(wars, test);
    return found == wars.end() ? nullptr : &*found;
}

bool belongsTo(const Player& player, int allianceId) {
    // Id 0 means no alliance. Without this test, players who have none would all side with a party
    // whose id is 0.
    return allianceId != 0 && player.user.allianceId == allianceId;
}

}  // namespace

const std::vector<War>& scheduledWars(World& world) {
    return world.state<Wars>().scheduled;
}

const War* warOver(World& world, WarKind kind, int placeId) {
    return firstWar(world, [&](const War& war) { return war.kind == kind && war.placeId == placeId; });
}

const War* nextWarOf(World& world, const Player& player, WarKind kind) {
    return firstWar(world, [&](const War& war) {
        return war.kind == kind && (isAttacker(war, player) || isDefender(war, player));
    });
}

bool isAttacker(const War& war, const Player& player) {
    return belongsTo(player, war.attackerId) ||
           (war.kind == WarKind::Area && player.user.cityId == war.attackCityId);
}

bool isDefender(const War& war, const Player& player) {
    // Attacking goes first, so nobody is on both sides: a member of the attacking alliance who
    // lives in the attacked city is an attacker.
    return !isAttacker(war, player) && (belongsTo(player, war.defenderId) ||
                                        (war.kind == WarKind::Area && player.user.cityId == war.placeId));
}

War declareWar(World& world, const Player& attacker, WarKind kind, int placeId) {
    // Does not look for an earlier war over the place, so the caller must ask warOver() first to
    // keep to one per place. The defender is fixed here, even if the holder changes before the
    // battle.
    const War war{.id = world.newId(),
                  .kind = kind,
                  .placeId = placeId,
                  .attackCityId = attacker.user.cityId,
                  .attackerId = attacker.user.allianceId,
                  .defenderId = holderOf(world, kind, placeId).allianceId,
                  .teamTime = world.now(),
                  .battleTime = world.now() + kMusterTime};
    world.state<Wars>().scheduled.push_back(war);
    return war;
}

void concludeWar(World& world, int warId, bool attackerWon) {
    std::vector<War>& wars = world.state<Wars>().scheduled;
    const auto war = std::ranges::find(wars, warId, &War::id);
    // An id that is no longer scheduled is ignored, so concluding a war twice changes nothing.
    if (war == wars.end()) return;
    // The holder is written before the erase, which invalidates `war`. Attackers from city 203
    // bring the place to country 2.
    if (attackerWon) {
        holderOf(world, war->kind, war->placeId) = {.allianceId = war->attackerId,
                                                    .countryId = countryOfCity(war->attackCityId)};
    }
    wars.erase(war);
}

int cheerExploit(const Player& player) {
    return 2 * player.level();
}

Holder& holderOf(World& world, WarKind kind, int placeId) {
    Wars& wars = world.state<Wars>();
    // A first request creates the entry: a farm starts with no alliance and country 0, while city
    // 305 starts in country 3.
    if (kind == WarKind::Farm) return wars.farms[placeId];
    return wars.cities.try_emplace(placeId, Holder{.countryId = countryOfCity(placeId)}).first->second;
}

std::string placeName(const World& world, WarKind kind, int placeId) {
    // Farm ids count from 1, the array from 0.
    if (kind == WarKind::Farm) return placeId >= 1 && placeId <= kFarmCount ? kFarmNames[placeId - 1] : "";
    return world.tables().worldCitys.nameOf(placeId);
}

MineWarTimes mineWarTimes(World& world) {
    // The floor of 0 keeps the phase from going negative if the clock is behind the stored start.
    const Seconds elapsed = std::max<Seconds>(0, world.now() - world.state<Wars>().firstMineWar);
    const Seconds phase = elapsed % kMineWarPeriod;
    const bool isRunning = phase < kMineWarLength;
    // At 20 minutes the phase is 6, so the running war began 6 minutes ago. At 13 minutes it is
    // resting, and the next start is 14 - 13 = 1 minute away.
    const Seconds start = world.now() - phase + (isRunning ? 0 : kMineWarPeriod);
    return {.start = start, .end = start + kMineWarLength, .isRunning = isRunning};
}

void startMineWar(World& world) {
    world.state<Wars>().firstMineWar = world.now();
}

}  // namespace kingdoms::standin
