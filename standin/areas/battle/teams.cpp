/*
 * Keeps the world's teams in one state object, keyed by id, and finds and describes them for the
 * areas that use them. Changes made through the returned map or pointer act on the stored team
 * itself.
 */
#include "standin/areas/battle/teams.h"

#include "standin/alliances.h"

namespace kingdoms::standin {
namespace {

struct Teams {
    static constexpr const char* kName = "teams";

    std::map<int, Team> byId;

    void fields(Archive& field) { field("byId", byId); }
};

}  // namespace

std::map<int, Team>& allTeams(World& world) {
    return world.state<Teams>().byId;
}

Team* teamOf(World& world, const Player& player) {
    // Stops at the first match, so a player is expected to be in one team at a time. The pointer
    // holds until that team is erased from the map.
    for (auto& [id, team] : allTeams(world)) {
        if (team.has(player.id())) return &team;
    }
    return nullptr;
}

Value teamValue(World& world, const Team& team) {
    const Value members = Value::array();
    for (const TeamMember& member : team.members) {
        members.push({{"userId", member.userId},
                      {"userName", member.userName},
                      {"userLevel", member.userLevel},
                      {"isNpc", member.isHired ? "1" : "0"}});
    }
    // The captain is the first member, so a team without members must not get here.
    Value row{{"id", team.id},
              {"armyId", team.armyId},
              {"captainId", team.captainId()},
              {"captainName", team.members.front().userName},
              {"userLevel", team.limitLevel},
              {"countryId", team.countryId},
              {"members", members}};
    if (const Alliance* alliance = findAlliance(world, team.allianceId))
        row.set("allianceName", alliance->name);
    return row;
}

}  // namespace kingdoms::standin
