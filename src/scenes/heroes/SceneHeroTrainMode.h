#pragma once

#include "scenes/heroes/hall/TrainingCosts.h"
#include "ui/Screen.h"

namespace kingdoms {

class CooldownTimer;
class TrainingBars;

/// A hero in training: the live experience, legacies that add to it, and the training's speed.
class SceneHeroTrainMode : public Screen {
public:
    using Screen::Screen;

    /// `selectHeroSite` is the hero's place in the hall's list.
    void init(const Value& hero, int selectHeroSite, const TrainingCosts& allTrainingCost);

private:
    /// What a legacy is paid with, as the request spells it.
    enum class Payment { Exploit = 0, Gold = 1, Order = 2 };

    void addTopRow();
    void addHero();
    void createHeroExpTimer(const Value& hero);
    void followExperience();
    void stop();
    void Listener1110(const ReplyEvent& event);

    void addLegacy();
    void addLegacyButton(int column, int iconFrame, const Value& price, Payment payment);
    void buyLegacy(Payment payment);
    void Listener1106(const ReplyEvent& event);

    void addSpeeds();
    void modeStatus();
    void changeMode(int mode);
    void reconnect(const data::TrainMode& speed);
    void Listener1108(const ReplyEvent& event);

    /// As handed over.
    Value heroInfo_;
    /// The record whose experience is followed: a copy, whose level the screen raises by itself.
    Value trainee_;
    int selectHeroSite_ = 1;
    int legacyGold_ = 0;
    Job heroExpTimer_;

    IconLabel* goldLabel_ = nullptr;
    IconLabel* exploitLabel_ = nullptr;
    IconLabel* expStone_ = nullptr;
    Text* heroInfoLabel_ = nullptr;
    TrainingBars* bars_ = nullptr;
    CooldownTimer* leagcyTime_ = nullptr;
    std::vector<RadioButton*> modeButton_;
    Group* changeGroup_ = nullptr;
};

}  // namespace kingdoms
