#pragma once

#include "standin/areas/alliance/allianceRules.h"

namespace kingdoms::standin {

/// Alliances as a whole: their list, founding and dismissal, motto and badge.
class AllianceArea final : public Area {
public:
    explicit AllianceArea(World& home);

    void onNewWorld() override;

private:
    Value list(Player& player, const Value& params);
    Value found(Player& player, const Value& params);
    Value dismiss(Player& player);
    Value information(Player& player);
    Value changeMotto(Player& player, const Value& params);
    Value changeBadge(Player& player, const Value& params);
    Value upgradeBadge(Player& player);
    Value badgeLog(Player& player);

    Value recordOf(const Alliance& alliance);
    /// Raises the badge by one level in the player's name.
    void raiseBadge(Alliance& alliance, Player& player);
};

}  // namespace kingdoms::standin
