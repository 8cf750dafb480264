#pragma once

#include <functional>
#include <map>

#include "base/Value.h"
#include "data/protocol.h"
#include "standin/World.h"

namespace kingdoms::standin {

/// A refusal: the reply's `ret`, and any fields that go with it.
Value refuse(int ret, const Value& fields = {});

/// How one request is answered. A handler returns the reply's own fields (`{}` for none) or `refuse(ret)`.
struct Route {
    /// When the user-update push goes out.
    enum class Update { BeforeReply, AfterReply };

    /// `player` is null only for a route that needs no character.
    std::function<Value(int userId, Player* player, const Value& params)> handler;
    bool needsCharacter = true;
    Update update = Update::BeforeReply;
};

/// The rules of one area of the game. Its constructor registers its handlers; the world calls its hooks.
class Area {
public:
    explicit Area(World& home) : world(home), tables(home.tables()) {}
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;
    virtual ~Area() = default;

    const std::map<int, Route>& routes() const { return routes_; }

    /// Once, in a world that has just been made, after its simulated players.
    virtual void onNewWorld() {}
    /// For a real or simulated character, which already has its level and the means to match.
    virtual void onNewPlayer(Player& /*player*/) {}
    /// Whenever the clock shows another second. It may have jumped far ahead, so compare times.
    virtual void onTick() {}
    /// For every player, when the clock has passed midnight.
    virtual void onNewDay(Player& /*player*/) {}
    virtual void onLogin(Player& /*player*/) {}
    virtual void onLogout(Player& /*player*/) {}
    /// For what any area has told `World::record`.
    virtual void onDeed(Player& /*player*/, Deed /*deed*/, int /*count*/) {}

protected:
    /// Answers `op` with a member `Value handler(Player&)` or `Value handler(Player&, const Value& params)`.
    template <class Self, class... Params>
    void on(int op, Value (Self::*handler)(Player&, Params...),
            Route::Update update = Route::Update::BeforeReply) {
        const auto call = [self = static_cast<Self*>(this), handler](int, Player* player,
                                                                     const Value& params) {
            return (self->*handler)(*player, static_cast<Params>(params)...);
        };
        routes_[op] = {.handler = call, .update = update};
    }

    /// Answers `op` for an account that may have no character yet.
    template <class Self>
    void onAccount(int op, Value (Self::*handler)(int userId, const Value& params)) {
        const auto call = [self = static_cast<Self*>(this), handler](int userId, Player*,
                                                                     const Value& params) {
            return (self->*handler)(userId, params);
        };
        routes_[op] = {.handler = call, .needsCharacter = false};
    }

    World& world;
    const data::Tables& tables;

private:
    std::map<int, Route> routes_;
};

}  // namespace kingdoms::standin
