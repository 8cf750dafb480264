/*
 * Runs the game on the caller's thread, one poll at a time: the world catches up with the clock,
 * requests pass from the gateway through the dispatcher, and the outcome is saved and sent.
 * Replies and updates wait in the dispatcher until deliver takes, filters and encodes them. push
 * goes straight to the gateway, past both the queue and the filter.
 */
#include "standin/Server.h"

#include <stdexcept>

#include "standin/areas/social/CrowdArea.h"
#include "standin/net/framing.h"

namespace kingdoms::standin {

// Members are initialised in the order the class declares them, so gateway_ exists before web_
// asks for its port.
Server::Server(const Options& options, const Clock& clock)
    : accounts_(options, clock),
      world_(options, clock),
      dispatcher_(world_, accounts_),
      gateway_(options.port),
      web_(options, accounts_, gateway_.port()) {
    if (options.liveCrowd) world_.area<CrowdArea>().wake(httpUrl() + "/news");
}

bool Server::poll() {
    world_.tick();
    dispatcher_.sendUpdates();

    std::vector<Gateway::Arrival> arrivals = gateway_.receive();
    for (auto& [connection, request] : arrivals) {
        if (!request) {
            dispatcher_.disconnect(connection);
            continue;
        }
        // Looked up for each request in turn, since an earlier one in the same batch may have
        // changed who is logged in.
        request->userId = dispatcher_.userOn(connection);
        if (observer_) observer_(*request);
        dispatcher_.answer(connection, *request);
    }

    // Saving comes first, so that whatever a client has been told survives a kill.
    if (!arrivals.empty()) world_.save();
    const bool sent = deliver();
    return sent || !arrivals.empty();
}

bool Server::deliver() {
    const std::vector<Dispatcher::Outgoing> outgoing = dispatcher_.takeOutgoing();
    for (const auto& [connection, message] : outgoing) {
        // The filter works on a clone, so its edits cannot reach the queued message.
        const Value sent = filter_ ? filter_(message.clone()) : message;
        if (sent.isPresent()) gateway_.send(connection, encodeReply(sent.dump()));
    }
    gateway_.flush();
    return !outgoing.empty();
}

void Server::push(const Value& message, int userId) {
    for (const ConnectionId connection : gateway_.connections()) {
        if (userId == 0 || dispatcher_.userOn(connection) == userId) {
            gateway_.send(connection, encodeReply(message.dump()));
        }
    }
    gateway_.flush();
}

Player& Server::createPlayer(const NewPlayer& wanted) {
    const SignIn account = accounts_.regist({wanted.passport, wanted.password});
    if (!account.accepted()) throw std::invalid_argument("the account cannot be registered");
    accounts_.markCharacter(account.userId);
    Player& player = world_.addPlayer(account.userId, wanted.character);
    world_.save();
    return player;
}

}  // namespace kingdoms::standin
