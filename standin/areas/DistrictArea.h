#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The zones of players' cities, and what players do to each other there: attack, conquer and trade.
class DistrictArea final : public Area {
public:
    explicit DistrictArea(World& home);

    void onNewDay(Player& player) override;

    /// Those that are lived in, and one more to settle.
    int playerZones(const data::WorldCity& city);

private:
    Value zone(Player& player, const Value& params);
    Value ownerInfo(Player& player, const Value& params);
    Value changeMessage(Player& player, const Value& params);
    Value buyProtection(Player& player);
    Value attack(Player& player, const Value& params);
    Value conquer(Player& player, const Value& params);
    Value trade(Player& player, const Value& params);

    Value residentValue(Player& viewer, const Player& resident);
    /// The enmity points between the two.
    int& hatredOf(Player& player, const Player& other);
    const data::HatredType& enmityOf(Player& player, const Player& other);
};

}  // namespace kingdoms::standin
