/*
 * Answers the requests about team battles and moves the teams on with each tick. The teams live in
 * a map that allTeams fetches from the world, while this area itself keeps just the ids of the
 * players to notify. Founding, joining, hiring and quitting end in noteChange, which restarts the
 * pause kept by advance and pushes an update; a battle or a dissolution erases the team first and
 * pushes afterwards. Asking for a list can open a team of simulated players, and the tick adds
 * more of them while a real player is a member. A Team reference is dead once fight or dissolve
 * returns.
 */
#include "standin/areas/battle/TeamArea.h"

#include "standin/areas/battle/campaignRules.h"
#include "standin/battle/battle.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

// Refusal codes belong to one request, so a number may recur with another meaning: 4 is an army
// out of reach in found but a full team in join.
constexpr int kUnknown = 1;
constexpr int kNotCaptain = 1;

constexpr int kHighestLimit = 999;
// Requests send these as the plain number in limitType, so their order is part of the protocol.
enum LimitType { kAnybody, kSameCountry, kSameAlliance };

/// How long simulated players leave a team as it is.
constexpr Seconds kSimulatedPace = 8;
constexpr Seconds kTeamLifetime = 30 * kMinute;
/// The list of all teams offers a player this many armies, up to so many levels above its own.
constexpr std::size_t kArmiesOffered = 3;
constexpr int kLevelsAhead = 10;

constexpr const char* kMercenary = "ทหารรับจ้าง";

// Half the limit, rounded up: an army for 5 needs 3 members, one for 4 needs 2.
int fewestMembers(const data::Army& army) {
    return (army.memberLimit() + 1) / 2;
}

// The division drops the remainder, so an army of level 31 costs 5 + 15 = 20 gold.
int hireGold(const data::Army& army) {
    return 5 + army.level / 2;
}

TeamMember memberOf(const Player& player) {
    return {.userId = player.id(), .userName = player.user.name, .userLevel = player.level()};
}

}  // namespace

TeamArea::TeamArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_BATTLE_UPDATA_LIST, &TeamArea::update);
    on(C_BATTLE_GET_GROUP_INFO, &TeamArea::teamsOfArmy);
    on(C_BATTLE_GET_LIST, &TeamArea::teamsOfArmy);
    on(C_BATTLE_GET_TEAMLIST, &TeamArea::teamsOfAllArmies);
    on(C_BATTLE_CREA_TEAM, &TeamArea::found);
    on(C_BATTLE_JOIN_TEAM, &TeamArea::join);
    on(C_BATTLE_QUIT_TEAM, &TeamArea::quit);
    on(C_BATTLE_DISBAND_TEAM, &TeamArea::disband);
    on(C_BATTLE_GET_EMPLOY_GOLD, &TeamArea::hirePrice);
    on(C_BATTLE_EMPLOY, &TeamArea::hire);
    on(C_BATTLE_ATTACK_CROPS, &TeamArea::attack);
}

// The iterator steps on before advance runs, because erasing from a std::map invalidates just the
// iterators to the erased entry.
void TeamArea::onTick() {
    std::map<int, Team>& teams = allTeams(world);
    // Advancing a team may dissolve it.
    for (auto next = teams.begin(); next != teams.end();) advance((next++)->second);
}

// Ends the notifications but leaves any team membership alone, so the player's team carries on.
void TeamArea::onLogout(Player& player) {
    watchers_.erase(player.id());
}

Value TeamArea::update(Player& /*player*/) {
    return {};
}

Value TeamArea::teamsOfArmy(Player& player, const Value& params) {
    const data::Army* army = tables.battleArmyTable.find(params["armyId"]);
    if (!army || !army->isTeam()) return refuse(kUnknown);
    // Must come before list, so that the reply already contains the new team.
    openSimulatedTeam(*army);
    Value reply = list(player, army);
    reply.set("minMember", fewestMembers(*army));
    reply.set("maxMember", army->memberLimit());
    reply.set("onlySameCountry", false);
    reply.set("troopNum", troopsOf(*army).size());
    return reply;
}

Value TeamArea::teamsOfAllArmies(Player& player) {
    std::vector<const data::Army*> offered;
    for (const data::Army& army : tables.battleArmyTable) {
        if (army.isTeam() && army.level <= player.level() + kLevelsAhead) offered.push_back(&army);
        // Dropping the front whenever a fourth army comes in leaves the last three matches in
        // table order. A player of level 20 gets the last three team armies of level 30 or below.
        if (offered.size() > kArmiesOffered) offered.erase(offered.begin());
    }
    for (const data::Army* army : offered) openSimulatedTeam(*army);
    return list(player, nullptr);
}

// Asking for a list also makes the player a watcher, who from then on gets the pushes of announce.
Value TeamArea::list(Player& player, const data::Army* army) {
    watchers_.insert(player.id());
    const Team* own = teamOf(world, player);
    const Value rows = Value::array();
    for (const auto& [id, team] : allTeams(world)) {
        const bool isOnOffer = !isFull(team) && (!army || team.armyId == army->army_id);
        // The player's own team is listed even if it is full or fights another army. Comparing
        // addresses works as long as teamOf points into the same map that this loop walks.
        if (isOnOffer || &team == own) rows.push(teamValue(world, team));
    }
    return {{"myTeamId", own ? own->id : 0}, {"teams", rows}};
}

// Shared by found and join, whose own codes leave 2, 3 and 5 to this method.
int TeamArea::obstacleToEnlisting(Player& player) {
    constexpr int kAlreadyInTeam = 2;
    constexpr int kNoMobility = 3;
    constexpr int kCooling = 5;
    if (teamOf(world, player)) return kAlreadyInTeam;
    if (player.user.currMobility < 1) return kNoMobility;
    return player.cooldown(data::COOLDOWN_ORDER).isRunning() ? kCooling : 0;
}

Value TeamArea::found(Player& player, const Value& params) {
    constexpr int kOutOfReach = 4;
    constexpr int kBadLimit = 6;
    constexpr int kNoAlliance = 7;
    const data::Army* army = tables.battleArmyTable.find(params["armyId"]);
    // A missing level or type falls back to -1, which the range check below refuses.
    const int level = params["limitLevel"].asInt(-1);
    const int limit = params["limitType"].asInt(-1);
    if (!army || !army->isTeam()) return refuse(kUnknown);
    if (statusOf(tables, player, *army) == ArmyStatus::OutOfReach) return refuse(kOutOfReach);
    if (level < 0 || level > kHighestLimit || limit < kAnybody || limit > kSameAlliance)
        return refuse(kBadLimit);
    if (limit == kSameAlliance && player.user.allianceId == 0) return refuse(kNoAlliance);
    if (const int obstacle = obstacleToEnlisting(player)) return refuse(obstacle);

    const int id = world.newId();
    watchers_.insert(player.id());
    // A country or alliance id of 0 stands for no restriction, which is how obstacleToJoining
    // reads it. The assignment yields the team stored in the map, so noteChange stamps that one
    // and not a temporary.
    noteChange(allTeams(world)[id] = {.id = id,
                                      .armyId = army->army_id,
                                      .limitLevel = level,
                                      .countryId = limit == kSameCountry ? player.user.countryId : 0,
                                      .allianceId = limit == kSameAlliance ? player.user.allianceId : 0,
                                      .autoStart = params["autoStart"].asInt() == 1,
                                      .founded = world.now(),
                                      .members = {memberOf(player)}});
    return {};
}

int TeamArea::obstacleToJoining(const Player& player, const Team& team) const {
    constexpr int kFull = 4;
    constexpr int kLevelTooLow = 6;
    constexpr int kOtherCountry = 7;
    constexpr int kOtherAlliance = 8;
    if (isFull(team)) return kFull;
    if (player.level() < team.limitLevel) return kLevelTooLow;
    if (team.countryId != 0 && team.countryId != player.user.countryId) return kOtherCountry;
    return team.allianceId != 0 && team.allianceId != player.user.allianceId ? kOtherAlliance : 0;
}

Value TeamArea::join(Player& player, const Value& params) {
    const auto entry = allTeams(world).find(params["teamId"].asInt());
    if (entry == allTeams(world).end()) return refuse(kUnknown);
    Team& team = entry->second;
    if (const int obstacle = obstacleToJoining(player, team)) return refuse(obstacle);
    if (const int obstacle = obstacleToEnlisting(player)) return refuse(obstacle);
    team.members.push_back(memberOf(player));
    watchers_.insert(player.id());
    noteChange(team);
    return {};
}

// Without a userId the player leaves; with one, a captain can remove another member, including a
// mercenary by its negative id. A captain who leaves takes the whole team down through disband.
Value TeamArea::quit(Player& player, const Value& params) {
    constexpr int kNotAMember = 2;
    Team* team = teamOf(world, player);
    const int leaverId = params["userId"].asInt(player.id());
    if (!team || !team->has(leaverId)) return refuse(kNotAMember);
    if (leaverId != player.id() && team->captainId() != player.id()) return refuse(kNotCaptain);
    if (leaverId == team->captainId()) return disband(player);
    std::erase_if(team->members, [leaverId](const TeamMember& member) { return member.userId == leaverId; });
    noteChange(*team);
    return {};
}

Value TeamArea::disband(Player& player) {
    const Team* team = teamLedBy(player);
    if (!team) return refuse(kNotCaptain);
    dissolve(team->id);
    return {};
}

// Callers rely on a result of 0 to mean that teamLedBy is not null, and dereference it unchecked.
int TeamArea::obstacleToHiring(const Player& player) {
    constexpr int kFull = 2;
    const Team* team = teamLedBy(player);
    if (!team) return kNotCaptain;
    return isFull(*team) ? kFull : 0;
}

Value TeamArea::hirePrice(Player& player) {
    if (const int obstacle = obstacleToHiring(player)) return refuse(obstacle);
    return {{"needGold", hireGold(armyOf(*teamLedBy(player)))}};
}

Value TeamArea::hire(Player& player) {
    constexpr int kLackingGold = 3;
    if (const int obstacle = obstacleToHiring(player)) return refuse(obstacle);
    Team& team = *teamLedBy(player);
    // Payment is the last check, so a refused hire costs nothing.
    if (!player.payGold(hireGold(armyOf(team)))) return refuse(kLackingGold);
    // The negated id keeps mercenaries apart from players, whose ids are positive, and so playerOf
    // finds nobody for them. Appending keeps the captain at the front.
    team.members.push_back(
        {.userId = -world.newId(), .userName = kMercenary, .userLevel = armyOf(team).level, .isHired = true});
    noteChange(team);
    return {};
}

Value TeamArea::attack(Player& player, const Value& params) {
    constexpr int kTooFew = 2;
    const Team* team = teamLedBy(player);
    // The id must match the team that the player leads now, so a late request for an earlier team
    // starts nothing.
    if (!team || team->id != params["teamId"].asInt()) return refuse(kNotCaptain);
    if (team->size() < fewestMembers(armyOf(*team))) return refuse(kTooFew);
    fight(*team);
    return {};
}

// Relies on the army id being in the table; found and openSimulatedTeam both take it from a table
// row.
const data::Army& TeamArea::armyOf(const Team& team) const {
    return *tables.battleArmyTable.find(team.armyId);
}

bool TeamArea::isFull(const Team& team) const {
    return team.size() >= armyOf(team).memberLimit();
}

Team* TeamArea::teamLedBy(const Player& player) {
    Team* team = teamOf(world, player);
    return team && team->captainId() == player.id() ? team : nullptr;
}

Player* TeamArea::playerOf(const TeamMember& member) const {
    return world.findPlayer(member.userId);
}

std::vector<Player*> TeamArea::realMembers(const Team& team) const {
    std::vector<Player*> real;
    for (const TeamMember& member : team.members) {
        if (Player* player = playerOf(member); player && !player->isSimulated) real.push_back(player);
    }
    return real;
}

// Does nothing if a team with a simulated captain already stands against this army, so repeated
// list requests don't pile up teams. The front member must be a player, since playerOf is
// dereferenced here without a test.
void TeamArea::openSimulatedTeam(const data::Army& army) {
    for (const auto& [id, team] : allTeams(world)) {
        if (team.armyId == army.army_id && playerOf(team.members.front())->isSimulated) return;
    }
    Team team{.id = world.newId(),
              .armyId = army.army_id,
              .limitLevel = army.level,
              .autoStart = true,
              .founded = world.now()};
    // Half the limit, rounded down, leaves places for real players: 2 of 5 are taken at the start.
    // The team enters the map only after this loop.
    for (int count = army.memberLimit() / 2; count > 0; --count) addSimulatedMember(team);
    allTeams(world)[team.id] = team;
}

/// Of those who are free and welcome, the one who suits the army best.
void TeamArea::addSimulatedMember(Team& team) {
    if (isFull(team)) return;
    std::vector<Player*> free = world.simulatedPlayers();
    std::erase_if(free, [&](const Player* each) {
        // The has test is needed besides teamOf because openSimulatedTeam fills a team that is not
        // in the map yet, where teamOf can't find it.
        return each->level() < armyOf(team).level || team.has(each->id()) || teamOf(world, *each) ||
               obstacleToJoining(*each, team) != 0;
    });
    // The world starts with too few veterans to man a team against the late armies, so more move in.
    if (free.empty() && team.allianceId == 0 && team.limitLevel <= armyOf(team).level) {
        const int countryId = team.countryId != 0 ? team.countryId : world.random().between(1, kCountries);
        free.push_back(&world.addSimulatedPlayer(armyOf(team).level, countryId));
    }
    // Picks the lowest level that still qualifies: for an army of level 30 and candidates of 50,
    // 34 and 31, the one of 31 joins and the stronger stay free.
    if (!free.empty()) team.members.push_back(memberOf(*std::ranges::min(free, {}, &Player::level)));
}

// The lifetime runs from the founding, whatever has happened since. Apart from that, a team
// without real members is left as it is. Otherwise each call adds at most one member, and the
// battle comes up only when nobody could be added.
void TeamArea::advance(Team& team) {
    if (world.now() >= team.founded + kTeamLifetime) return dissolve(team.id);
    if (world.now() < team.changed + kSimulatedPace || realMembers(team).empty()) return;

    const int size = team.size();
    addSimulatedMember(team);
    // The new member restarts the pause, so even a team that has just filled up waits another 8
    // seconds before it can fight.
    if (team.size() > size) return noteChange(team);
    // A simulated captain does not wait for members who will never come.
    const bool isReady = playerOf(team.members.front())->isSimulated || (team.autoStart && isFull(team));
    if (isReady) fight(team);
}

// Simulated members fight like the others, but fatigue, reward, record and report go to the real
// ones alone.
void TeamArea::fight(const Team& team) {
    const data::Army& army = armyOf(team);
    const std::vector<Player*> players = realMembers(team);
    std::vector<Side> sides;
    for (const TeamMember& member : team.members) {
        const Player* player = playerOf(member);
        sides.push_back(player ? sideOf(tables, *player) : garrison(member.userName, member.userLevel));
    }
    // Rolled once, before the battle, and shared: one blessed real member is enough for the whole
    // team, and on a victory every real member claims this same reward.
    const Reward reward = rollSpoils(
        world, army, std::ranges::any_of(players, [](const Player* each) { return isBlessed(*each); }));
    const Outcome outcome = fightInLanes(world, std::move(sides), troopsOf(army), reward);

    std::set<int> told;
    for (Player* player : players) {
        tireArmy(world, *player);
        if (outcome.won) claimVictory(world, *player, army, reward);
        world.record(*player, Deed::FightTeamBattle);
        world.push(*player, protocol::S_BATTLE_UPDATA_LIST, {{"report", outcome.reportId}});
        told.insert(player->id());
    }
    // The id is copied because team refers into the map, and erase must not be handed a key that
    // dies with the entry.
    allTeams(world).erase(int{team.id});
    // The members have just had this push with their report, so they are left out of the plain
    // one.
    announce(told);
}

void TeamArea::dissolve(int teamId) {
    allTeams(world).erase(teamId);
    announce();
}

// For a change that leaves the team standing; the new time also holds advance back for
// kSimulatedPace.
void TeamArea::noteChange(Team& team) {
    team.changed = world.now();
    announce();
}

// The push carries no teams. Members count as followers even if they never asked for a list.
void TeamArea::announce(const std::set<int>& except) {
    for (const Player* player : world.onlinePlayers()) {
        const bool follows = watchers_.contains(player->id()) || teamOf(world, *player);
        if (follows && !except.contains(player->id())) world.push(*player, protocol::S_BATTLE_UPDATA_LIST);
    }
}

}  // namespace kingdoms::standin
