#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// What the activity hub shows: the coming wars and the ranking by repute.
class ActivitiesArea final : public Area {
public:
    explicit ActivitiesArea(World& home);

private:
    Value activities(Player& player);
    Value rankingPage(Player& player, const Value& params);
    Value search(Player& player, const Value& params);

    /// Type 0 ranks everybody, the others one country. Empty for an unknown type.
    std::vector<Player*> ranking(int type);
    Value pageOf(const std::vector<Player*>& ranked, int type, int page);
};

}  // namespace kingdoms::standin
