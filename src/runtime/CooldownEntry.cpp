/*
 * Reads one cooldown row into typed fields and derives its colour and remaining time, beside the
 * two tests for build slots, which work on the raw row.
 */
#include "runtime/CooldownEntry.h"

#include "runtime/Utils.h"

namespace kingdoms {
namespace {

constexpr Color kFlagged{255, 0, 0};
constexpr Color kRunning{0, 255, 255};

}  // namespace

// Only a `flag` of exactly 1 sets the field. `utils` is kept by address and must outlive the
// entry.
CooldownEntry::CooldownEntry(const Value& row, const Utils& utils)
    : id(row["id"]),
      type(row["type"].asInt()),
      time(row["time"].asLong()),
      flag(row["flag"].toInt() == 1),
      utils_(&utils) {}

Color CooldownEntry::getColor() const {
    return flag ? kFlagged : kRunning;
}

Seconds CooldownEntry::getDiffTime() const {
    const Seconds now = utils_->getCurrTime();
    // An end of 130 at time 100 gives 30; at 130 or later it gives 0.
    return time > now ? std::max<Seconds>(0, time - now) : 0;
}

bool isBuildSlotInUse(const Value& slot) {
    const std::optional<double> end = slot["time"].toNumber();
    return !end || *end != 0;
}

bool isBuildSlotRunning(const Value& slot, Seconds now) {
    return slot["time"].asLong() > now;
}

}  // namespace kingdoms
