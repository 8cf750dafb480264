#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// The main city: buildings, taxes, titles, subjects and moving.
class CityArea final : public Area {
public:
    explicit CityArea(World& home);

    void onNewPlayer(Player& player) override;
    void onNewDay(Player& player) override;

    /// Null for a free city.
    Player* lordOf(const Player& subject);
    bool hasRoomForSubject(const Player& lord);
    /// Takes the city from any lord that it had.
    void subjugate(const Player& lord, const Player& subject);

    /// The `ret` with which a move would be refused, the cooldown aside; 0 when it is open.
    int obstacleToMoving(const Player& player, const data::WorldCity& city) const;

private:
    Value upgradeBuilding(Player& player, const Value& params);
    Value addBuildSlot(Player& player);
    Value levyView(Player& player);
    Value levy(Player& player);
    Value forceLevy(Player& player);
    Value rank(Player& player);
    Value collectSalary(Player& player);
    Value subjects(Player& player, const Value& params);
    Value abandonSubject(Player& player, const Value& params);
    Value destinations(Player& player);
    Value migrate(Player& player, const Value& params);
    Value rewardRating(Player& player);

    void collectTaxes(Player& player, int bonus);
    Value subjectValue(const Player& subject);
};

}  // namespace kingdoms::standin
