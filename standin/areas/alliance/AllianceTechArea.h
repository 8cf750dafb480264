#pragma once

#include "standin/areas/alliance/allianceRules.h"

namespace kingdoms::standin {

/// The technologies of an alliance. Donated silver raises them, and each level gained raises the alliance's.
class AllianceTechArea final : public Area {
public:
    explicit AllianceTechArea(World& home);

    void onNewWorld() override;
    void onNewDay(Player& player) override;

private:
    Value list(Player& player);
    Value donate(Player& player, const Value& params);
    Value setDefault(Player& player, const Value& params);

    /// Null at the top level.
    const data::AllianceTechLevel* nextLevel(int typeId, const TechProgress& progress) const;
    Value recordOf(const data::AllianceTech& tech, Affairs& affairs) const;
};

}  // namespace kingdoms::standin
