#pragma once

#include "ui/Panel.h"

namespace kingdoms {

struct CooldownTimerOptions {
    Point at;
    /// One of the `COOLDOWN_` kinds.
    int kind = 0;
    /// How to end it. Without an `id`, that of the user's row is sent, absent as well when there is none.
    SpeedUpOptions speedUp;
    /// Sends the `id` of `speedUp` as it was given, even absent, and never the user's row's.
    bool idAsGiven = false;
    /// The wording of an offer that follows a refused request.
    std::string refusedKey;
};

/// The countdown of one of the player's cooldowns with its speed-up button, 100 by 20. Without a row of
/// that kind in the user object it shows nothing.
class CooldownTimer : public Panel {
public:
    CooldownTimer(Stage& onStage, Client& of, CooldownTimerOptions options);

    /// Counts down to `endTime`, unless the user's row is idle. An end that is past stands at zero.
    void update(const Value& endTime);
    /// Counts down to the end of the user's row, if that lies ahead.
    void updateFromUser();
    void clear() { removeChildren(); }
    /// Answers a refusal for this cooldown with the offer to end it.
    void offerAfterRefusal();

private:
    void show(const CooldownEntry& row, Seconds left);
    void speedUp();

    CooldownTimerOptions options_;
    /// From a refusal until its offer is shown.
    bool wasRefused_ = false;
};

}  // namespace kingdoms
