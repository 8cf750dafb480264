#pragma once

#include "base/Clock.h"
#include "base/Color.h"
#include "base/Value.h"

namespace kingdoms {

class Utils;

/// A copy of one row of `userTimes`. A push may replace the row, so look it up again to act on it later.
class CooldownEntry {
public:
    CooldownEntry(const Value& row, const Utils& utils);

    /// Red for a flagged cooldown, else cyan.
    Color getColor() const;
    /// The seconds left by the server's clock; never negative.
    Seconds getDiffTime() const;

    /// As the server sent it, to be sent back.
    Value id;
    /// One of the `COOLDOWN_` kinds.
    int type = 0;
    /// The end, in server seconds; 0 when idle.
    Seconds time = 0;
    bool flag = false;

private:
    const Utils* utils_;
};

/// The one rule for a build slot: it is in use unless its end is 0, an absent end included. An end
/// sent as text counts by its number, lest an idle "0" be shown in use.
bool isBuildSlotInUse(const Value& slot);
/// Whether the end of a build slot still lies ahead of `now`; one whose end has passed is free.
bool isBuildSlotRunning(const Value& slot, Seconds now);

}  // namespace kingdoms
