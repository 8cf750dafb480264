/*
 * Keeps the inner affairs of alliances and answers the questions about posts, places, applications
 * and pages that several areas ask. The affairs are stored beside the alliances under the same
 * ids, so an alliance that ends has to be removed from both.
 */
#include "standin/areas/alliance/allianceRules.h"

#include "base/numbers.h"

namespace kingdoms::standin {
namespace {

// With the expansion technology at level 5 there is room for 20 + 2 * 5 = 30 members.
constexpr int kFirstCapacity = 20;
constexpr int kPlacesPerExpansion = 2;

struct AllAffairs {
    static constexpr const char* kName = "allianceAffairs";

    std::map<int, Affairs> byId;

    void fields(Archive& field) { field("byId", byId); }
};

}  // namespace

// Affairs that do not exist yet are created empty. The reference stays valid while others are
// added, until dissolve() erases the entry.
Affairs& affairsOf(World& world, const Alliance& alliance) {
    return world.state<AllAffairs>().byId[alliance.id];
}

void dissolve(World& world, const Alliance& alliance) {
    // The id is copied first because `alliance` may itself be the entry erased below; callers must
    // not use it afterwards.
    const int id = alliance.id;
    world.state<AllAffairs>().byId.erase(id);
    world.state<Alliances>().byId.erase(id);
}

int capacityOf(World& world, const Alliance& alliance) {
    return kFirstCapacity + kPlacesPerExpansion * affairsOf(world, alliance).techs[kExpansionTech].level;
}

Alliance* appliedTo(World& world, const Player& player) {
    for (const auto& [id, affairs] : world.state<AllAffairs>().byId) {
        if (std::ranges::count(affairs.applications, player.id(), &Application::userId) > 0)
            return findAlliance(world, id);
    }
    return nullptr;
}

void withdrawApplication(World& world, const Player& player) {
    for (auto& entry : world.state<AllAffairs>().byId) {
        std::erase_if(entry.second.applications,
                      [&](const Application& application) { return application.userId == player.id(); });
    }
}

bool holdsPost(Player& player, int post) {
    return player.state<Membership>().post <= post;
}

void addContribution(Player& player, int amount) {
    int& contribute = player.state<Membership>().contribute;
    // The sum is made in double, where two ints cannot overflow, before it is brought back to int.
    contribute = saturate<int>(static_cast<double>(contribute) + amount);
}

Value profileOf(const Player& player) {
    const UserRecord& user = player.user;
    return {{"name", user.name},
            {"level", user.level},
            {"shape", std::to_string(user.shape)},
            {"nobilityId", user.nobilityId},
            {"cityId", std::to_string(user.cityId)},
            {"position", user.position}};
}

Value pageOf(const Value::Array& rows, std::string_view key, int pageSize, const Value& params) {
    const int count = static_cast<int>(rows.size());
    const int totalPages = (count + pageSize - 1) / pageSize;
    // One page past the end is allowed and comes out empty. For 23 rows at 11 a page there are 3
    // pages: page 3 holds the last row, and page 9 becomes 4. With no rows, page 1 is returned
    // empty.
    const int page = std::clamp(params["page"].asInt(), 1, totalPages + 1);
    const auto at = [&](int index) { return rows.begin() + std::min(index, count); };
    return {{std::string(key), Value::array(Value::Array(at((page - 1) * pageSize), at(page * pageSize)))},
            {"page", page},
            {"totalPages", totalPages}};
}

}  // namespace kingdoms::standin
