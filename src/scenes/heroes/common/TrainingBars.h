#pragma once

#include "ui/Panel.h"

namespace kingdoms {

/// The experience that a hero gains in an hour of training.
double getExpSpeed(const Value& expSpeed, const Value& expMulti);
/// A training hero's experience at the server's time `now`. None is gained at the player's own level.
std::int64_t getCurrExp(const Value& hero, int playerLevel, Seconds now);
/// Whether that experience has passed the hero's limit, and the player's level leaves room to rise.
bool hasEarnedLevel(const Services& services, const Value& hero);

/// A training hero's experience over the time that the training has left, 190 by 44.
class TrainingBars : public Panel {
public:
    /// `onEnd` runs when the countdown, which then leaves, reaches 0.
    TrainingBars(Stage& onStage, Client& of, const Value& hero, Point at, Action onEnd = {});

    /// Shows the live experience, as long as it is short of the limit.
    void follow(const Value& hero);
    /// The caption names the smaller of the experience and the limit, or, `capped` false, both as they are.
    void show(const Value& hero, std::int64_t experience, bool capped = true);

private:
    ProgressBar* addBar(double y, const char* fill);

    ProgressBar* expBg_;
    Text* caption_;
};

/// Confirms the price of stopping a training and checks the gold, then calls `stop`.
void confirmStopTraining(const Owner* owner, Client& client, Action stop);

}  // namespace kingdoms
