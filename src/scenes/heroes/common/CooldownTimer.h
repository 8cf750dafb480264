#pragma once

#include "ui/Panel.h"

namespace kingdoms {

struct CooldownTimerOptions {
    Point at;
    /// One of the `COOLDOWN_` kinds.
    int kind = 0;
    /// How to end it. Without an `id`, that of the user's row is sent.
    SpeedUpOptions speedUp;
    /// The wording of an offer that follows a refused request.
    std::string refusedKey;
};

/// The countdown of one of the player's cooldowns with its speed-up button, 100 by 20. Without a row of
/// that kind in the user object it shows nothing, and offers to end only the id it was given.
class CooldownTimer : public Panel {
public:
    CooldownTimer(Stage& onStage, Client& of, CooldownTimerOptions options);

    /// Counts down to `endTime`, unless the user's row is idle. An end that is past stands at zero.
    void update(const Value& endTime);
    /// Counts down to the end of the user's row, if that lies ahead.
    void updateFromUser();
    void clear() { removeChildren(); }
    /// Answers a refusal for this cooldown with the offer to end it. False when there is nothing to end.
    [[nodiscard]] bool offerAfterRefusal();

private:
    void show(const CooldownEntry& row, Seconds left);
    bool speedUp();

    CooldownTimerOptions options_;
    /// From a refusal until its offer is shown.
    bool wasRefused_ = false;
};

}  // namespace kingdoms
