/*
 * Turns each incoming request into queued messages: `answer` logs in or routes it, queues the
 * reply, then queues user updates and the world's pushes. Messages sit in `outgoing_` in the order
 * of the calls, so moving a call changes what a client sees first. `users_` says who is on which
 * connection, and `known_` holds the state that each user's changes are measured against.
 */
#include "standin/Dispatcher.h"

#include <fmt/core.h>

#include "base/log.h"

namespace kingdoms::standin {
namespace {

// The two values of `ret` that mean the same for every request.
constexpr int kNotLoggedIn = 111;
constexpr int kCannotAnswer = 112;

constexpr std::size_t kLoginFields = 5;
constexpr std::size_t kLoginUserId = 1;
constexpr std::size_t kLoginCredentials = 4;

/// A chat line comes as two bare fields; its handler gets them by name like any other.
Value paramsOf(const Request& request) {
    if (request.op != protocol::C_CHAT || request.fields.size() != 2) return request.params.clone();
    return {{"channel", request.fields[0]}, {"message", request.fields[1]}};
}

}  // namespace

Dispatcher::Dispatcher(World& world, Accounts& accounts) : world_(world), accounts_(accounts) {
    for (const auto& area : world.areas()) {
        for (const auto& entry : area->routes()) {
            // `insert` refuses an op already present, so a clash stops the start instead of hiding
            // one of the handlers.
            if (!routes_.insert(entry).second)
                throw std::logic_error(fmt::format("two areas answer {}", entry.first));
        }
    }
}

int Dispatcher::userOn(ConnectionId connection) const {
    const auto found = users_.find(connection);
    return found == users_.end() ? 0 : found->second;
}

void Dispatcher::answer(ConnectionId connection, const Request& request) {
    Value reply;
    if (request.op == protocol::C_LOGIN) {
        reply = login(connection, request);
    } else if (request.op != protocol::C_PING) {
        reply = route(connection, request);
    }
    // A reply's op is one above the request's. A ping gets here with an empty reply, logged in or
    // not.
    send(connection, request.op + 1, reply);
    sendUpdates();
}

Value Dispatcher::login(ConnectionId connection, const Request& request) {
    // Comes first, so a failed login also leaves the connection logged out.
    disconnect(connection);
    if (request.fields.size() != kLoginFields) return refuse(kNotLoggedIn);
    const Value secret = Value::parse(request.fields[kLoginCredentials]).value_or(Value());
    // `check` rather than `login`, which would replace the token the client already holds.
    const SignIn account = accounts_.check({secret["ZV_PASSPORT"].asText(), secret["ZV_PASSWORD"].asText()});
    if (!account.accepted() || request.fields[kLoginUserId] != std::to_string(account.userId)) {
        return refuse(kNotLoggedIn);
    }
    // An earlier connection stays open but is logged out: closing it would make its client log in again.
    std::erase_if(users_, [&](const auto& entry) { return entry.second == account.userId; });
    users_[connection] = account.userId;
    enterWorld(account.userId);
    return {};
}

Value Dispatcher::route(ConnectionId connection, const Request& request) {
    const int userId = userOn(connection);
    if (userId == 0) return refuse(kNotLoggedIn);
    const auto found = routes_.find(request.op);
    // Looked up before the handler runs: if it is null here, the handler may create the character,
    // and `enterWorld` below looks it up afresh.
    Player* player = world_.findPlayer(userId);
    if (found == routes_.end()) log::missing("route", std::to_string(request.op));
    if (found == routes_.end() || (found->second.needsCharacter && !player)) return refuse(kCannotAnswer);

    const Value params = paramsOf(request);
    Value reply = found->second.handler(userId, player, params);
    // Whichever request completes a tutorial step carries the next one.
    if (player && player->extend.isNewGuide == 0 && reply["ret"].asInt() == 0) {
        player->extend.guideSteps = params["guideSteps"].asInt(player->extend.guideSteps);
    }
    if (!player) enterWorld(userId);
    // Queued now, this lands ahead of the reply; for the other routes `sendUpdates` queues it
    // afterwards.
    if (found->second.update == Route::Update::BeforeReply) sendUserUpdate(connection);
    return reply;
}

void Dispatcher::enterWorld(int userId) {
    Player* player = world_.findPlayer(userId);
    if (!player) return;
    accounts_.markCharacter(userId);
    world_.setOnline(*player, true);
    // Does nothing for a user seen before, so what changed while they were away still differs from
    // the old snapshot and gets sent.
    known_.try_emplace(userId, Known{player->user, player->extend, player->cooldowns, player->buffs});
}

void Dispatcher::disconnect(ConnectionId connection) {
    // Must precede the erase, as `userOn` reads that entry.
    Player* player = world_.findPlayer(userOn(connection));
    users_.erase(connection);
    if (player) world_.setOnline(*player, false);
}

void Dispatcher::sendUpdates() {
    for (const auto& entry : users_) sendUserUpdate(entry.first);
    for (const World::Push& push : world_.takePushes()) {
        for (const auto& [connection, userId] : users_) {
            if (userId == push.userId) send(connection, push.op, push.fields);
        }
    }
}

void Dispatcher::sendUserUpdate(ConnectionId connection) {
    const auto found = known_.find(userOn(connection));
    if (found == known_.end()) return;
    Known& known = found->second;
    const Player& player = *world_.findPlayer(found->first);
    if (known.user == player.user && known.extend == player.extend && known.cooldowns == player.cooldowns &&
        known.buffs == player.buffs) {
        return;
    }

    Value update{{"user", player.userValue()}, {"userExtend", toValue(player.extend)}};
    if (known.buffs != player.buffs) update.set("userBuff", toValue(player.buffs));
    for (const Cooldown& row : player.cooldowns) {
        if (std::ranges::count(known.cooldowns, row) > 0) continue;
        // A client applies only the first row of a push, so each further row gets one of its own.
        update.set("userTimes", Value::array({toValue(row)}));
        // The first push also carries the user fields, later ones a row alone: three changed rows
        // make three pushes. The exchange leaves an empty object, so nothing remains for the send
        // after the loop.
        send(connection, protocol::S_USER_UPDATA, std::exchange(update, Value::object()));
    }
    if (!update.empty()) send(connection, protocol::S_USER_UPDATA, update);
    known = {player.user, player.extend, player.cooldowns, player.buffs};
}

void Dispatcher::send(ConnectionId connection, int op, const Value& fields) {
    const Value message{{"op", op}, {"ret", 0}, {"serverTime", world_.now()}};
    // Fields go over the defaults, so a refusal's `ret` replaces the 0. Cloning keeps a queued
    // message from changing along with its source.
    for (const auto& [key, value] : fields.fields()) message.set(key, value.clone());
    outgoing_.push_back({connection, message});
}

}  // namespace kingdoms::standin
