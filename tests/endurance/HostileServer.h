#pragma once

#include <map>

#include "base/Random.h"
#include "support/TestServer.h"

namespace kingdoms {

/// Spoils many of the stand-in's replies and pushes on their way out, in every way that a server can.
class HostileServer {
public:
    HostileServer(TestServer& server, std::uint64_t seed);
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;
    ~HostileServer();

    /// Now and then sends what was held back or doubled.
    void sendStragglers();
    /// How many messages of each number were spoilt.
    const std::map<int, int>& mutations() const { return mutations_; }
    int total() const { return total_; }

private:
    Value mutate(const Value& original);
    /// Removes or replaces something at a random depth of the container.
    void spoil(const Value& container);
    Value replacementFor(const Value& value);

    TestServer& server_;
    Random random_;
    std::vector<Value> stragglers_;
    std::map<int, int> mutations_;
    int total_ = 0;
};

}  // namespace kingdoms
