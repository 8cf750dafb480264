#pragma once

#include "ui/Panel.h"

namespace kingdoms {

struct CheerOptions {
    std::string caption;
    /// The player's member record, for its `attackPlus` and `defendPlus`; absent counts as 0.
    Value member;
    /// What a plain cheer costs in exploit.
    Value inspireExploit;
    /// The `COOLDOWN_` kind that a cheer starts.
    int cooldown = 0;
    std::function<void(bool useGold)> onCheer;
};

/// A war room's two cheer buttons with their costs and cooldown, and the bonuses that cheers have earned.
class CheerPanel : public Panel {
public:
    CheerPanel(Stage& onStage, Client& of, CheerOptions options);

    /// Takes in the good reply to a cheer.
    void showOutcome(const Value& reply);
    void updateBuffList(const Value& buffIds);

private:
    Button* addCheerButton(double x, bool useGold);
    void showBonuses(const Value& member);
    void followCooldown();
    void setCooling(bool cooling);

    CheerOptions options_;
    IconLabel* attackPlus_;
    IconLabel* defendPlus_;
    Button* plainButton_;
    Button* goldButton_;
    TimerLabel* countdown_;
    Weak<Group> buffList_;
};

}  // namespace kingdoms
