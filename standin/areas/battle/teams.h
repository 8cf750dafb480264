#pragma once

#include "standin/World.h"

/// The teams that gather to fight the campaigns' team armies.
namespace kingdoms::standin {

struct TeamMember {
    int userId = 0;  ///< of a mercenary: an id that no player has
    std::string userName{};
    int userLevel = 0;
    bool isHired = false;

    void fields(Archive& field) {
        field("userId", userId);
        field("userName", userName);
        field("userLevel", userLevel);
        field("isHired", isHired);
    }
};

struct Team {
    int id = 0;
    int armyId = 0;
    int limitLevel = 0;
    int countryId = 0;   ///< whose players alone may join, or 0
    int allianceId = 0;  ///< likewise
    bool autoStart = false;
    Seconds founded = 0;
    Seconds changed = 0;
    std::vector<TeamMember> members{};  ///< the captain first

    int captainId() const { return members.front().userId; }
    int size() const { return static_cast<int>(members.size()); }
    bool has(int userId) const { return std::ranges::count(members, userId, &TeamMember::userId) > 0; }

    void fields(Archive& field) {
        field("id", id);
        field("armyId", armyId);
        field("limitLevel", limitLevel);
        field("countryId", countryId);
        field("allianceId", allianceId);
        field("autoStart", autoStart);
        field("founded", founded);
        field("changed", changed);
        field("members", members);
    }
};

/// By id.
std::map<int, Team>& allTeams(World& world);
/// Null when the player has none.
Team* teamOf(World& world, const Player& player);

/// A row of a team list.
Value teamValue(World& world, const Team& team);

}  // namespace kingdoms::standin
