#pragma once

#include <optional>
#include <string>

#include "base/Value.h"

namespace kingdoms {

/// One game server of the account service's list.
struct ServerRecord {
    std::string productId;
    std::string regionId;
    std::string serverName;
    /// A date, a blank and a time.
    std::string serverDate;
    int serverStatus = 0;
    std::string serverHost;
    int serverPort = 0;
    /// Whether the player has a character there.
    bool inited = false;

    static ServerRecord from(const Value& entry);
    bool isOpen() const { return serverStatus == 1; }
    /// `regionId` without the `productId` in it.
    std::optional<double> regionNumber() const;
};

}  // namespace kingdoms
