/*
 * Founds alliances, finds them and ties players to them. An alliance keeps no list of members:
 * belonging rests on the allianceId in each user record, which membersOf scans, and the post is
 * kept in the player's own Membership. For a new world, the simulated players of each country are
 * ranked by level, and the strongest found alliances that some of the rest join.
 */
#include "standin/alliances.h"

#include "data/badges.h"
#include "standin/rules.h"

namespace kingdoms::standin {
namespace {

constexpr std::size_t kPerCountry = 8;
constexpr std::size_t kUnattachedPerCountry = 2;
constexpr int kBadgesPerLevel = 10;

constexpr std::array<std::array<const char*, kPerCountry>, kCountries> kNames{{
    {"มังกรวารี", "จันทราเงิน", "คลื่นคราม", "เกราะน้ำแข็ง", "นาวาราตรี", "ดาวเหนือ", "สายฝนเหล็ก", "บัวหิมะ"},
    {"พงไพรมรกต", "เขี้ยวหมาป่า", "ศรใบไผ่", "กวางเขาทอง", "เงาภูผา", "หอกสายลม", "รากพสุธา", "หมอกยามเช้า"},
    {"พยัคฆ์ทมิฬ", "ทวนสุริยัน", "ปีกอัคคี", "ธงชาด", "กำแพงศิลา", "ดาบอรุณ", "ม้าพายุ", "สหายศึก"},
}};

std::vector<Player*> strongestFirst(World& world, int countryId) {
    std::vector<Player*> players = world.simulatedPlayers();
    std::erase_if(players, [&](const Player* player) { return player->user.countryId != countryId; });
    // The players come in order of id and the sort is stable, so equals keep that order.
    std::ranges::stable_sort(players, std::greater(), &Player::level);
    return players;
}

Alliance& foundSimulated(World& world, Player& leader, const char* name) {
    // A leader of level 30 gets badge level 30 / 8 - 2 = 1, hence a badge from 1 to 10, and
    // alliance level 30 / 5 - 4 = 2. The lower bounds catch weak leaders, for whom the sums fall
    // below 1.
    const int badgeLevel = std::clamp(leader.level() / 8 - 2, 1, data::kTopBadgeLevel);
    const int badgeId = world.random().between(1, badgeLevel * kBadgesPerLevel);
    Alliance& alliance = foundAlliance(world, leader, name, badgeId);
    alliance.level = std::max(1, leader.level() / 5 - 4);
    alliance.badgeLevel = badgeLevel;
    return alliance;
}

}  // namespace

Alliance* findAlliance(World& world, int allianceId) {
    auto& alliances = world.state<Alliances>().byId;
    const auto found = alliances.find(allianceId);
    return found == alliances.end() ? nullptr : &found->second;
}

Alliance* allianceOf(World& world, const Player& player) {
    return findAlliance(world, player.user.allianceId);
}

std::vector<Player*> membersOf(World& world, const Alliance& alliance) {
    std::vector<Player*> members = world.players();
    std::erase_if(members, [&](const Player* player) { return player->user.allianceId != alliance.id; });
    return members;
}

Alliance& foundAlliance(World& world, Player& leader, std::string name, int badgeId) {
    const int id = world.newId();
    // Entries of a std::map stay where they are as others are added, so this reference outlives
    // later foundings.
    Alliance& alliance = world.state<Alliances>().byId[id];
    alliance = {.id = id,
                .name = std::move(name),
                .badgeId = badgeId,
                .countryId = leader.user.countryId,
                .leaderId = leader.id()};
    joinAlliance(leader, alliance, Membership::kLeader);
    return alliance;
}

void joinAlliance(Player& player, const Alliance& alliance, int post) {
    player.user.allianceId = alliance.id;
    // Replaces the whole record, so contribute starts again from 0.
    player.state<Membership>() = {.post = post};
}

void addSimulatedAlliances(World& world) {
    for (int country = 1; country <= kCountries; ++country) {
        const std::vector<Player*> players = strongestFirst(world, country);
        std::vector<const Alliance*> founded;
        // Of 12 players, the first eight found alliances, the next two join and the last two stay
        // unattached. Adding on the left avoids an unsigned wrap-around when there are fewer than
        // two.
        for (std::size_t i = 0; i + kUnattachedPerCountry < players.size(); ++i) {
            if (i < kPerCountry) {
                founded.push_back(&foundSimulated(world, *players[i], kNames[country - 1][i]));
            } else {
                // Joiners alternate between the two strongest leaders' alliances; both exist, as i
                // has passed eight by now.
                joinAlliance(*players[i], *founded[i % 2]);
            }
        }
    }
}

}  // namespace kingdoms::standin
