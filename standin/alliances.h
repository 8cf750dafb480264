#pragma once

#include <string>
#include <vector>

#include "standin/World.h"

/// The alliances, as far as more than one area needs them. A player belongs to the one of `user.allianceId`.
namespace kingdoms::standin {

struct Alliance {
    int id = 0;
    std::string name{};
    int level = 1;
    int badgeId = 1;
    int badgeLevel = 1;
    int countryId = 0;
    int leaderId = 0;

    void fields(Archive& field) {
        field("id", id);
        field("name", name);
        field("level", level);
        field("badgeId", badgeId);
        field("badgeLevel", badgeLevel);
        field("countryId", countryId);
        field("leaderId", leaderId);
    }
};

/// A player's standing in its alliance: `player.state<Membership>()`.
struct Membership {
    static constexpr const char* kName = "membership";
    static constexpr int kLeader = 1;
    static constexpr int kLowestPost = 7;

    int post = kLowestPost;  ///< a row of `allianceOfficiaInfo`
    int contribute = 0;

    void fields(Archive& field) {
        field("post", post);
        field("contribute", contribute);
    }
};

/// `world.state<Alliances>()`.
struct Alliances {
    static constexpr const char* kName = "alliances";

    std::map<int, Alliance> byId;

    void fields(Archive& field) { field("byId", byId); }
};

// Null when there is none.
Alliance* findAlliance(World& world, int allianceId);
Alliance* allianceOf(World& world, const Player& player);

/// By user id.
std::vector<Player*> membersOf(World& world, const Alliance& alliance);

/// An alliance of the leader's country.
Alliance& foundAlliance(World& world, Player& leader, std::string name, int badgeId);
void joinAlliance(Player& player, const Alliance& alliance, int post = Membership::kLowestPost);

/// Eight in each country, led by its strongest simulated players. A few of the others stay unattached.
void addSimulatedAlliances(World& world);

}  // namespace kingdoms::standin
