/*
 * Runs the rooms in which players gather before a war over a city or a farm, and fights the war
 * when its time comes. Each scheduled war has a Muster in the world's state, made by musterOf on
 * first use and erased by fight. Entering, cheering and the wandering militia change it until
 * then, and announceSide shows joins and militia moves to the real players on both sides. The tick
 * also declares new wars, so that an online player is not left without one for long. Pointers to a
 * Troop point into a vector and do not survive an insertion.
 */
#include "standin/areas/battle/WarRoomArea.h"

#include <fmt/core.h>

#include "standin/alliances.h"
#include "standin/battle/battle.h"

namespace kingdoms::standin {
namespace {

constexpr int kNoWar = 1;

// Both bounds steer the militia alone. Players who enter are not counted against the upper one, so
// a side can grow past 9.
constexpr int kFewestTroops = 4;
constexpr int kMostTroops = 9;
constexpr Seconds kMilitiaPace = 7;
constexpr double kDesertionChance = 0.2;
constexpr Seconds kPeace = 5 * kMinute;
constexpr int kVictoryExploit = 200;

constexpr int kCheerGold = 10;
constexpr double kPlainCheerChance = 0.6;
/// In percent.
constexpr int kCheerBonus = 10;
// Checked against the lower of the two bonuses, so each can reach 50 in five successful cheers,
// ten in all.
constexpr int kHighestBonus = 50;
constexpr Seconds kCheerCooldown = 15;
constexpr int kAttackBuff = 1;
constexpr int kDefenceBuff = 2;

constexpr const char* kMilitia = "กองอาสา";

/// What differs between the two kinds of room.
struct Room {
    const char* title;
    int refreshPush;
    int startPush;
    // The key of the player's cooldown. Each kind has its own, so a cheer in one room does not
    // block the other.
    int cooldown;
};

Room roomOf(WarKind kind) {
    using namespace protocol;
    if (kind == WarKind::Area)
        return {"ศึกชิงนคร", S_BATTLE_AREA_TEAM_FRESH, S_BATTLE_AREA_WAIT_OVER, data::COOLDOWN_AREA_INSPIRE};
    return {"ศึกชิงไร่นา", S_BATTLE_FARM_TEAM_REFRESH, S_BATTLE_WAIT_OVER, data::COOLDOWN_FARM_INSPIRE};
}

// A default Troop is a militiaman; musterOf and moveMilitia rely on that when they add entries
// without values.
struct Troop {
    int id = 0;  ///< a player's; 0 for militia
    int attackPlus = 0;
    int defendPlus = 0;

    void fields(Archive& field) {
        field("id", id);
        field("attackPlus", attackPlus);
        field("defendPlus", defendPlus);
    }
};

/// Who has come to a war so far.
struct Muster {
    std::vector<Troop> attackers;
    std::vector<Troop> defenders;
    Seconds changed = 0;

    std::vector<Troop>& side(bool attacks) { return attacks ? attackers : defenders; }
    // Null if the player is on neither side. The pointer is good until troops are next added to or
    // removed from that side.
    Troop* find(const Player& player) {
        for (std::vector<Troop>* troops : {&attackers, &defenders}) {
            const auto found = std::ranges::find(*troops, player.id(), &Troop::id);
            if (found != troops->end()) return &*found;
        }
        return nullptr;
    }
    void fields(Archive& field) {
        field("attackers", attackers);
        field("defenders", defenders);
        field("changed", changed);
    }
};

struct Musters {
    static constexpr const char* kName = "musters";

    std::map<int, Muster> byWar;

    void fields(Archive& field) { field("byWar", byWar); }
};

/// The simulated players whom the war concerns are there from the start.
Muster& musterOf(World& world, const War& war) {
    const auto [entry, isNew] = world.state<Musters>().byWar.try_emplace(war.id);
    Muster& muster = entry->second;
    if (!isNew) return muster;

    // Makes the first militia move wait a full kMilitiaPace.
    muster.changed = world.now();
    for (const Player* player : world.simulatedPlayers()) {
        if (isAttacker(war, *player) || isDefender(war, *player))
            muster.side(isAttacker(war, *player)).push_back({.id = player->id()});
    }
    for (const bool attacks : {true, false})
        muster.side(attacks).resize(std::max<std::size_t>(muster.side(attacks).size(), kFewestTroops));
    return muster;
}

std::vector<Player*> realPlayersOf(World& world, const std::vector<Troop>& troops) {
    std::vector<Player*> players;
    for (const Troop& troop : troops) {
        if (Player* player = world.findPlayer(troop.id); player && !player->isSimulated)
            players.push_back(player);
    }
    return players;
}

// Keeps the order of the troops. Militia on both sides take the level of the city the attack comes
// from, or 1 if there is no such city.
std::vector<Side> sidesOf(World& world, const War& war, const std::vector<Troop>& troops) {
    const data::WorldCity* city = world.tables().worldCitys.find(war.attackCityId);
    std::vector<Side> sides;
    for (const Troop& troop : troops) {
        const Player* player = world.findPlayer(troop.id);
        sides.push_back(player ? sideOf(world.tables(), *player)
                               : garrison(kMilitia, city ? city->userLevel : 1));
        sides.back().boost(troop.attackPlus, troop.defendPlus);
    }
    return sides;
}

Value buffsOf(const Troop& troop) {
    Value buffs = Value::array();
    if (troop.attackPlus > 0) buffs.push(kAttackBuff);
    if (troop.defendPlus > 0) buffs.push(kDefenceBuff);
    return buffs;
}

}  // namespace

WarRoomArea::WarRoomArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_BATTLE_GETTEAMINFO, &WarRoomArea::enterAreaRoom);
    on(C_BATTLE_GET_INFO, &WarRoomArea::enterFarmRoom);
    on(C_BATTLE_AREA_INSPIRE, &WarRoomArea::cheerInAreaRoom);
    on(C_BATTLE_INSPIRE, &WarRoomArea::cheerInFarmRoom);
}

// Wars that are due are fought; for the others, moveMilitia makes sure that a muster exists even
// if nobody enters the room.
void WarRoomArea::onTick() {
    // A copy: a battle takes its war off the schedule.
    for (const War& war : std::vector(scheduledWars(world))) {
        world.now() >= war.battleTime ? fight(war) : moveMilitia(war);
    }
    for (const Player* player : world.onlinePlayers()) {
        for (const WarKind kind : {WarKind::Area, WarKind::Farm}) breakThePeace(*player, kind);
    }
}

// Drops the entries for both kinds of war, so the time of peace starts afresh when the player is
// next seen online.
void WarRoomArea::onLogout(Player& player) {
    std::erase_if(lastAtWar_, [&](const auto& entry) { return entry.first.first == player.id(); });
}

// Entering again changes nothing and just returns the current state. The newcomer is inserted
// before the announcement and so receives it too.
Value WarRoomArea::enter(Player& player, WarKind kind) {
    const War* war = nextWarOf(world, player, kind);
    if (!war) return refuse(kNoWar);
    Muster& muster = musterOf(world, *war);
    if (!muster.find(player)) {
        // At the head, so that the player is among the first in the lanes.
        std::vector<Troop>& side = muster.side(isAttacker(*war, player));
        side.insert(side.begin(), {.id = player.id()});
        announceSide(*war, isAttacker(*war, player));
    }
    // The player's troop is looked up anew for curBuff, because the insertion above may have moved
    // the vector's contents.
    return {{"attackerName", sideName(*war, true)},
            {"defenderName", sideName(*war, false)},
            {"attackers", toValue(muster.attackers)},
            {"defenders", toValue(muster.defenders)},
            {"startTime", war->battleTime},
            {"inspireExploit", cheerExploit(player)},
            {"curBuff", buffsOf(*muster.find(player))}};
}

// A war over a city names the two places. One over a farm names the alliances, and a side without
// one goes by the name of the farm.
std::string WarRoomArea::sideName(const War& war, bool attacks) {
    if (war.kind == WarKind::Area)
        return placeName(world, war.kind, attacks ? war.attackCityId : war.placeId);
    const Alliance* alliance = findAlliance(world, attacks ? war.attackerId : war.defenderId);
    return alliance ? alliance->name : placeName(world, war.kind, war.placeId);
}

Value WarRoomArea::cheer(Player& player, WarKind kind, const Value& params) {
    constexpr int kCooling = 2;
    constexpr int kAtHighest = 3;
    constexpr int kLackingExploit = 4;
    constexpr int kLackingGold = 5;
    const War* war = nextWarOf(world, player, kind);
    // The player must have entered the room first; without a troop the answer is the same as
    // without a war.
    Troop* troop = war ? musterOf(world, *war).find(player) : nullptr;
    if (!troop) return refuse(kNoWar);
    Cooldown& wait = player.cooldown(roomOf(kind).cooldown);
    // A reference into the muster, so raising it changes the troop itself. The lower bonus goes
    // first and attack wins ties: from 20 and 10 a success gives 20 and 20, the next one 30 and
    // 20.
    int& lowerBonus = troop->attackPlus <= troop->defendPlus ? troop->attackPlus : troop->defendPlus;
    const bool useGold = params["useGold"] == Value(true);
    if (wait.isRunning()) return refuse(kCooling);
    if (lowerBonus >= kHighestBonus) return refuse(kAtHighest);
    // The payments come after the cooldown and the limit have been checked, so a refusal on those
    // grounds costs nothing.
    if (useGold && !player.payGold(kCheerGold)) return refuse(kLackingGold);
    if (!useGold && !player.payExploit(cheerExploit(player))) return refuse(kLackingExploit);

    // Gold always works. Exploit is spent and the cooldown starts even when the 60 percent chance
    // fails.
    const bool success = useGold || world.random().chance(kPlainCheerChance);
    if (success) lowerBonus += kCheerBonus;
    world.startCooldown(wait, kCheerCooldown);
    return {{"success", success}, {"teamUser", toValue(*troop)}, {"curBuff", buffsOf(*troop)}};
}

/// Now and then a band of militia joins the smaller side, or goes home again.
void WarRoomArea::moveMilitia(const War& war) {
    Muster& muster = musterOf(world, war);
    if (world.now() < muster.changed + kMilitiaPace) return;
    muster.changed = world.now();

    // A tie goes to the attackers.
    const bool attacks = muster.attackers.size() <= muster.defenders.size();
    std::vector<Troop>& side = muster.side(attacks);
    // Only the last troop can leave, and only if it is militia, which keeps players in place; a
    // side never shrinks below 4 this way.
    const bool canSpareOne = std::ssize(side) > kFewestTroops && side.back().id == 0;
    // With 5 to 8 troops, one leaves in a fifth of the cases and one joins otherwise. At 9 or more
    // one must leave, and at 4 one must join.
    if (canSpareOne && (std::ssize(side) >= kMostTroops || world.random().chance(kDesertionChance))) {
        side.pop_back();
    } else if (std::ssize(side) < kMostTroops) {
        side.emplace_back();
    }
    announceSide(war, attacks);
}

// Sends the list of the one side that changed, but to real players of both sides, since each sees
// the whole room.
void WarRoomArea::announceSide(const War& war, bool attacks) {
    Muster& muster = musterOf(world, war);
    const Value fields{{"isAttacker", attacks ? 1 : 0}, {"teamUsers", toValue(muster.side(attacks))}};
    for (const bool side : {true, false}) {
        for (const Player* player : realPlayersOf(world, muster.side(side)))
            world.push(*player, roomOf(war.kind).refreshPush, fields);
    }
}

void WarRoomArea::fight(const War& war) {
    // Takes the muster out of the state before the battle; everything below works on this local
    // copy, because musterOf would start a new one for the erased id.
    Muster muster = std::move(musterOf(world, war));
    world.state<Musters>().byWar.erase(war.id);
    const Room room = roomOf(war.kind);
    const Reward reward{.exploit = kVictoryExploit};
    const Outcome outcome = fightInLanes(world, sidesOf(world, war, muster.attackers),
                                         sidesOf(world, war, muster.defenders), reward);

    for (const bool attacks : {true, false}) {
        // The outcome is told from the attackers' point of view, so the defenders have won when it
        // is false.
        const bool won = outcome.won == attacks;
        const std::string account =
            fmt::format("ทัพของท่าน{}ในศึกที่{}", won ? "ได้ชัย" : "พ่ายแพ้", placeName(world, war.kind, war.placeId));
        for (Player* player : realPlayersOf(world, muster.side(attacks))) {
            if (won) grant(world, *player, reward);
            world.postReportMail(*player, won, room.title, account, outcome.reportId);
            world.push(*player, room.startPush, {{"report", outcome.reportId}});
        }
    }
    concludeWar(world, war.id, outcome.won);
}

void WarRoomArea::breakThePeace(const Player& player, WarKind kind) {
    // The first sight of a player starts the clock at the present, which gives a newcomer the full
    // five minutes of peace.
    Seconds& last = lastAtWar_.try_emplace({player.id(), kind}, world.now()).first->second;
    // Renewed on each tick while a war is pending, so the peace is counted from the end of the
    // last war.
    if (nextWarOf(world, player, kind)) last = world.now();
    if (world.now() < last + kPeace) return;
    // Set before the attempt, so if no war can be declared the next try comes five minutes later
    // and not on the next tick.
    last = world.now();
    kind == WarKind::Area ? attackCityOf(player) : attackFarmWith(player);
}

// An attacker must have a country that is neither the player's nor the one holding the city, which
// would otherwise attack its own.
void WarRoomArea::attackCityOf(const Player& player) {
    const int cityId = player.user.cityId;
    std::vector<Player*> enemies = world.simulatedPlayers();
    std::erase_if(enemies, [&](const Player* each) {
        return each->user.countryId == 0 || each->user.countryId == player.user.countryId ||
               each->user.countryId == holderOf(world, WarKind::Area, cityId).countryId;
    });
    // The test for emptiness must precede std::ranges::min, which needs at least one element.
    if (player.user.countryId == 0 || enemies.empty() || warOver(world, WarKind::Area, cityId)) return;
    const auto levelGap = [&](const Player* each) { return std::abs(each->level() - player.level()); };
    // The enemy closest in level leads: for a player of level 30, one of 33 is chosen over one of
    // 24.
    declareWar(world, *std::ranges::min(enemies, {}, levelGap), WarKind::Area, cityId);
}

/// The simulated leader of the player's alliance goes for a farm.
void WarRoomArea::attackFarmWith(const Player& player) {
    const Alliance* alliance = allianceOf(world, player);
    const Player* leader = alliance ? world.findPlayer(alliance->leaderId) : nullptr;
    if (!leader || !leader->isSimulated) return;
    // One draw per attempt. If the alliance holds that farm already or it is being fought over,
    // nothing happens until breakThePeace tries again.
    const int farmId = world.random().between(1, kFarmCount);
    if (holderOf(world, WarKind::Farm, farmId).allianceId != alliance->id &&
        !warOver(world, WarKind::Farm, farmId))
        declareWar(world, *leader, WarKind::Farm, farmId);
}

}  // namespace kingdoms::standin
