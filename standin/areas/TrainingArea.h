#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The list of heroes, their training, its slots and speeds, and legacies.
class TrainingArea final : public Area {
public:
    explicit TrainingArea(World& home);

    void onNewPlayer(Player& player) override;
    void onTick() override;

private:
    Value list(Player& player);
    Value detail(Player& player, const Value& params);
    Value start(Player& player, const Value& params);
    Value raiseSpeed(Player& player, const Value& params);
    Value stop(Player& player, const Value& params);
    Value legacy(Player& player, const Value& params);
    Value addSlot(Player& player);

    /// The hero that a request names, brought up to date; null when there is none.
    Hero* settledHero(Player& player, const Value& params);
    /// 0 once all are bought.
    int slotPrice(const Player& player) const;
};

}  // namespace kingdoms::standin
