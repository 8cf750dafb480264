/*
 * Answers the requests for the coming wars and for the ranking by repute. Both ranking requests
 * sort the players afresh and cut one page from the result with the same helper, so a search
 * returns the very page that paging by hand would show. The area keeps no state of its own between
 * requests.
 */
#include "standin/areas/tasks/ActivitiesArea.h"

#include "standin/alliances.h"
#include "standin/wars.h"

namespace kingdoms::standin {
namespace {

// A signed 64-bit type, so that the products in pageOf match the type of std::ssize on a 64-bit
// platform, as std::min demands.
constexpr std::int64_t kRowsPerPage = 12;
constexpr int kUnknownRanking = 1;

}  // namespace

ActivitiesArea::ActivitiesArea(World& home) : Area(home) {
    using namespace protocol;
    on(C_GET_ACTIVITY, &ActivitiesArea::activities);
    on(C_BILLBOARD_LIST_PLAYER, &ActivitiesArea::rankingPage);
    on(C_BILLBOARD_SEARCH_PLAYER, &ActivitiesArea::search);
}

Value ActivitiesArea::activities(Player& player) {
    Value reply{{"silverWarStartTime", mineWarTimes(world).start}, {"areaTeam", Value::array()}};
    if (const War* war = nextWarOf(world, player, WarKind::Area)) {
        reply["areaTeam"].push({{"teamTime", war->teamTime},
                                {"battleTime", war->battleTime},
                                {"attackCityName", placeName(world, WarKind::Area, war->attackCityId)},
                                {"defendCityName", placeName(world, WarKind::Area, war->placeId)}});
    }
    // Without a farm war the farmTeam key is left out, whereas areaTeam is set beforehand and
    // stays an empty array.
    if (const War* war = nextWarOf(world, player, WarKind::Farm)) {
        reply.set("farmTeam", {{"teamTime", war->teamTime},
                               {"battleTime", war->battleTime},
                               {"farmName", placeName(world, WarKind::Farm, war->placeId)}});
    }
    return reply;
}

std::vector<Player*> ActivitiesArea::ranking(int type) {
    std::vector<Player*> ranked = world.players();
    std::erase_if(ranked, [type](const Player* each) { return type != 0 && each->user.countryId != type; });
    // The sort is stable, so players of equal repute keep the order in which the world lists them.
    std::ranges::stable_sort(ranked, std::greater(), [](const Player* each) { return each->user.repute; });
    return ranked;
}

Value ActivitiesArea::pageOf(const std::vector<Player*>& ranked, int type, int page) {
    const Value rows = Value::array();
    // Page 2 covers the indices 12 to 23. With 30 players page 3 stops at 29, and a later page
    // yields no rows.
    for (auto i = (page - 1) * kRowsPerPage; i < std::min(page * kRowsPerPage, std::ssize(ranked)); ++i) {
        const UserRecord& user = ranked[i]->user;
        const Alliance* alliance = findAlliance(world, user.allianceId);
        rows.push({{"userName", user.name},
                   {"level", user.level},
                   {"repute", user.repute},
                   {"countryId", std::to_string(user.countryId)},
                   {"allianceId", std::to_string(user.allianceId)},
                   {"allianceName", alliance ? alliance->name : ""},
                   {"type", type}});
    }
    // The second number counts the ranked players, not the pages.
    return {{"datas", rows}, {"pageInfo", Value::array({page, ranked.size()})}};
}

Value ActivitiesArea::rankingPage(Player& /*player*/, const Value& params) {
    const int type = params["type"].asInt(-1);
    const std::vector<Player*> ranked = ranking(type);
    // A page below 1 must stop here, since page 0 would make pageOf start at index -12.
    if (ranked.empty() || params["page"].asInt() < 1) return refuse(kUnknownRanking);
    return pageOf(ranked, type, params["page"].asInt());
}

Value ActivitiesArea::search(Player& /*player*/, const Value& params) {
    constexpr int kNotListed = 2;
    const int type = params["type"].asInt(-1);
    const std::vector<Player*> ranked = ranking(type);
    const auto found = std::ranges::find(ranked, world.findPlayer(params["name"].asText()));
    // An empty ranking is told apart first, because the search ends at end() there too.
    if (ranked.empty()) return refuse(kUnknownRanking);
    if (found == ranked.end()) return refuse(kNotListed);
    // Turns a position counted from 0 into a page counted from 1: index 11 is on page 1, index 25
    // on page 3.
    return pageOf(ranked, type, static_cast<int>((found - ranked.begin()) / kRowsPerPage) + 1);
}

}  // namespace kingdoms::standin
