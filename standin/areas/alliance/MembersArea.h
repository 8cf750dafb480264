#pragma once

#include "standin/areas/alliance/allianceRules.h"

namespace kingdoms::standin {

/// The members of an alliance: their list, their posts, and the ways out.
class MembersArea final : public Area {
public:
    explicit MembersArea(World& home);

    void onNewWorld() override;

    /// Null for the deputies and the leader, whose post is only ever handed over.
    const data::AlliancePost* nextPost(Player& member) const;
    /// The refusal that a member's request for promotion would get, if any.
    std::optional<int> barToPromotion(Player& member);
    /// Gives simulated members a past contribution and the posts that it earns them.
    void seatSimulatedMembers(const Alliance& alliance);

private:
    Value list(Player& player, const Value& params);
    Value findSelf(Player& player);
    Value promote(Player& player);
    Value handOver(Player& player, const Value& params);
    Value expel(Player& player, const Value& params);
    Value leave(Player& player);

    /// The leader, then by contribution.
    std::vector<Player*> ranked(const Alliance& alliance);
    /// From 1.
    int rankOf(const Player& member);
};

}  // namespace kingdoms::standin
