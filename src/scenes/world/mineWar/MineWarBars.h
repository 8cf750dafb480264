#pragma once

#include "scenes/world/mineWar/MineWarState.h"
#include "ui/Panel.h"

namespace kingdoms {

/// The mine war's two bars: the player's resources above; cheering, its bonuses and the way out below.
class MineWarBars : public Panel {
public:
    struct Actions {
        std::function<void(bool useGold)> onCheer;
        Action onLeave;
    };

    MineWarBars(Stage& onStage, Client& of, const Actions& actions);

    void showResources();
    void showCheers(const MineWarState& state);
    void getCurrentOutput(const data::MineCell& mine, const MineWarState& state);
    /// The fewer mines a country holds, the greater its bonus.
    void getCountryBuff(int countryMine);

    /// Disables both cheer buttons behind a countdown; with 0 seconds or fewer, enables them.
    void startCheerCountdown(bool overGold, Seconds seconds);
    void popCheerTip(bool overGold, bool success);

private:
    void addTopBar();
    void addBottomBar(const Actions& actions);
    IconLabel* addAmount(Point place, int frame, Color color = kWhite, const std::string& plate = {});
    void enableCheering(bool enabled);

    IconLabel* exploit_ = nullptr;
    IconLabel* gold_ = nullptr;
    IconLabel* silver_ = nullptr;
    IconLabel* output_ = nullptr;
    IconLabel* exploitCost_ = nullptr;
    IconLabel* goldCost_ = nullptr;
    IconLabel* attackPlus_ = nullptr;
    IconLabel* defendPlus_ = nullptr;
    Button* cheer_ = nullptr;
    Button* goldCheer_ = nullptr;
    Weak<TimerLabel> cheerCountdown_;
    Weak<Group> buffList_;
    Weak<Sprite> countryBuff_;
};

}  // namespace kingdoms
