#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/EventBus.h"

namespace kingdoms {

/// A reply or push: `name` is "Listener" and its number, `value` the decoded object.
using ReplyEvent = Event;
using ReplyHandler = std::function<void(const ReplyEvent&)>;

/// What the runtime announces on the event bus.
namespace events {

/// After the listeners of a reply have run; the value is its number.
inline constexpr std::string_view kLoadDataComplete = "loadDataComplete";
/// The incoming screen has all the replies that it waits for.
inline constexpr std::string_view kLoadComplete = "loadComplete";
/// After every user-object reply, also one that found no character.
inline constexpr std::string_view kGetUserComplete = "getUserComplete";
inline constexpr std::string_view kUpdateChat = "updateChat";
/// After every accepted login, those that follow a reconnect included.
inline constexpr std::string_view kGameLogin = "gameLogin";
inline constexpr std::string_view kCheckCachedReceipt = "event_check_cached_receipt";
/// A message without an operation number; the value is {serverTime}.
inline constexpr std::string_view kServerTime = "event_server_time";
/// The value is {data}, the update banner's record.
inline constexpr std::string_view kAdDataUpdate = "event_adData_update";
/// The value is {data: {userId, servers}}, without `data` after a failure.
inline constexpr std::string_view kGetLoginInfoDone = "getLoginInfoDone";

/// The name of the event for a reply number: "Listener202".
std::string reply(int number);
/// The number in such a name; 0 for any other.
int replyNumber(std::string_view name);

}  // namespace events
}  // namespace kingdoms
