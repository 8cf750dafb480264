#pragma once

#include <map>
#include <utility>
#include <vector>

#include "standin/Accounts.h"
#include "standin/Area.h"
#include "standin/Request.h"
#include "standin/net/Gateway.h"

namespace kingdoms::standin {

/// Logs connections in, hands their requests to the areas, and keeps each client's user object current.
class Dispatcher {
public:
    struct Outgoing {
        ConnectionId connection = 0;
        Value message;
    };

    Dispatcher(World& world, Accounts& accounts);

    /// The user id that is logged in on a connection, or 0.
    int userOn(ConnectionId connection) const;

    /// Every request gets exactly one reply: after the user updates it causes, and before its other pushes.
    void answer(ConnectionId connection, const Request& request);
    void disconnect(ConnectionId connection);
    /// Tells everyone who is online what has changed about them, then sends the world's pushes.
    void sendUpdates();

    std::vector<Outgoing> takeOutgoing() { return std::exchange(outgoing_, {}); }

private:
    /// What a client was last told. It outlives the connection, as the client's user object does.
    struct Known {
        UserRecord user;
        UserExtend extend;
        std::vector<Cooldown> cooldowns;
        std::vector<Buff> buffs;
    };

    Value login(ConnectionId connection, const Request& request);
    Value route(ConnectionId connection, const Request& request);
    void enterWorld(int userId);
    void sendUserUpdate(ConnectionId connection);
    void send(ConnectionId connection, int op, const Value& fields);

    World& world_;
    Accounts& accounts_;
    std::map<int, Route> routes_;
    std::map<ConnectionId, int> users_;
    std::map<int, Known> known_;
    std::vector<Outgoing> outgoing_;
};

}  // namespace kingdoms::standin
