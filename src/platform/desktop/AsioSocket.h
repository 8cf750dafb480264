#pragma once

#include "platform/Network.h"

namespace kingdoms::platform {

/// Null when no connection is made in time. Calls `whileWaiting` many times a second meanwhile.
std::unique_ptr<Socket> connectSocket(const std::string& host, int port, Millis timeout,
                                      const std::function<void()>& whileWaiting);

}  // namespace kingdoms::platform
