#pragma once

#include <functional>
#include <string>

#include "base/Clock.h"
#include "base/Value.h"
#include "standin/Accounts.h"
#include "standin/Dispatcher.h"
#include "standin/Options.h"
#include "standin/Request.h"
#include "standin/World.h"
#include "standin/net/Gateway.h"
#include "standin/web/WebService.h"

namespace kingdoms::standin {

/// An account with a character, made without going through the client.
struct NewPlayer {
    std::string passport = "player@example.com";
    std::string password = "secret123";
    Character character{};
};

/// The local game server and account service, listening on loopback. The game runs inside `poll`, on the
/// caller's thread; only the web service has threads of its own.
class Server {
public:
    using Observer = std::function<void(const Request&)>;
    /// Gets each outgoing reply or push and returns what is sent in its place; an absent value drops it.
    using Filter = std::function<Value(Value reply)>;

    /// Throws StartupError when a port is taken, or the tables or the saved state cannot be read.
    Server(const Options& options, const Clock& clock);

    int port() const { return gateway_.port(); }
    int httpPort() const { return web_.port(); }
    std::string httpUrl() const { return web_.url(); }

    /// Lets the game catch up with the clock and answers what has arrived, without waiting for more.
    /// Returns whether anything was received or sent.
    bool poll();

    // The rest is for tests.

    void observe(Observer observer) { observer_ = std::move(observer); }
    void filterReplies(Filter filter) { filter_ = std::move(filter); }
    /// Sends a message as it stands, past the filter, to one logged-in player or (0) to every connection.
    void push(const Value& message, int userId = 0);
    void dropConnections() { gateway_.closeAll(); }
    /// While this is off, attempts to connect are refused.
    void setListening(bool listening) { gateway_.setListening(listening); }

    /// Throws std::invalid_argument when the account cannot be registered.
    Player& createPlayer(const NewPlayer& wanted = {});
    /// What is changed here reaches a logged-in client with the next `poll`.
    World& world() { return world_; }
    Accounts& accounts() { return accounts_; }

private:
    bool deliver();

    Accounts accounts_;
    World world_;
    Dispatcher dispatcher_;
    Gateway gateway_;
    WebService web_;
    Observer observer_;
    Filter filter_;
};

}  // namespace kingdoms::standin
