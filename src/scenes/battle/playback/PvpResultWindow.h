#pragma once

#include "scenes/battle/playback/LaneBattleReport.h"
#include "scenes/battle/playback/ResultWindow.h"

namespace kingdoms {

/// Closes a lane battle: who won, and the reward.
class PvpResultWindow : public ResultWindow {
public:
    PvpResultWindow(Client& of, Playback* parent, const LaneResult& result)
        : ResultWindow(of, parent), result_(result) {}

private:
    void init() override;
    void addReward();

    const LaneResult result_;
};

}  // namespace kingdoms
