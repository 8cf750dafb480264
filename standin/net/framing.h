#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standin/Request.h"

namespace kingdoms::standin {

/// Cuts the first request off the front of the received bytes, once it is there whole. A frame too short for
/// an operation number is skipped, and a field that runs past its frame is left out.
std::optional<Request> takeRequest(std::string& received);

/// The frames of one reply: plain when it is short, compressed when it is longer, and in fragments beyond
/// that.
std::string encodeReply(std::string_view json);

}  // namespace kingdoms::standin
