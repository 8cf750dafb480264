#pragma once

#include "scenes/battle/playback/ResultWindow.h"
#include "scenes/battle/playback/SingleBattleReport.h"

namespace kingdoms {

struct PveResult {
    singleRecord::End deathInfo;
    std::optional<singleRecord::Reward> rewardInfo;
    std::string attackerTitle;
    std::string defenderTitle;
};

/// Closes a single battle: who won, what each side lost, and the reward.
class PveResultWindow : public ResultWindow {
public:
    PveResultWindow(Client& of, Playback* parent, PveResult result)
        : ResultWindow(of, parent), result_(std::move(result)) {}

private:
    void init() override;
    void addLosses(double x, const std::string& title, Color color, int losses);
    void addReward(const singleRecord::Reward& reward);
    /// The gear's row, if it has one and was drawn.
    const data::GearType* addFramedGear(int gearId, Point center);
    void confirm();

    const PveResult result_;
    /// The hero whose token was won.
    const data::HeroType* tokenHero_ = nullptr;
    int gotToken_ = 0;
};

}  // namespace kingdoms
