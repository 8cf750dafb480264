#pragma once

#include "standin/Area.h"
#include "standin/battle/Reward.h"

namespace kingdoms::standin {

/// The campaigns' maps and index, and the attacks that a player makes on their armies alone.
class CampaignArea final : public Area {
public:
    explicit CampaignArea(World& home);

private:
    Value campaign(Player& player, const Value& params);
    Value index(Player& player);
    Value armyInfo(Player& player, const Value& params);
    Value recentVictories(Player& player, const Value& params);
    Value extraAttackPrice(Player& player, const Value& params);
    Value attack(Player& player, const Value& params);

    /// The `ret` that keeps the player from attacking the army, or 0.
    int obstacleToAttacking(Player& player, const data::Army& army);
    std::string fight(Player& player, const data::Army& army);
    /// The hero whose token the army can still give the player, or null.
    const data::HeroType* tokenOnOffer(const Player& player, const data::Army& army) const;
    Reward rollReward(Player& player, const data::Army& army);
    void followTheFront(Player& player, const data::Army& army, bool isFirstVictory) const;
    void stageVictories(const data::Army& army);
};

}  // namespace kingdoms::standin
