/*
 * Builds the event name of a numbered reply and reads the number back, both with one shared
 * prefix.
 */
#include "runtime/events.h"

namespace kingdoms::events {
namespace {

constexpr std::string_view kReplyPrefix = "Listener";

}  // namespace

std::string reply(int number) {
    return std::string(kReplyPrefix) + std::to_string(number);
}

int replyNumber(std::string_view name) {
    if (!name.starts_with(kReplyPrefix)) return 0;
    // A rest that yields no number gives 0 too.
    return Value(name.substr(kReplyPrefix.size())).toInt().value_or(0);
}

}  // namespace kingdoms::events
