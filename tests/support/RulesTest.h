#pragma once

#include <gtest/gtest.h>

#include "standin/Server.h"
#include "support/WireClient.h"

namespace kingdoms::standin {

/// The fixture for the stand-in's rules: one player, logged in over a bare connection.
class RulesTest : public testing::Test {
protected:
    explicit RulesTest(const NewPlayer& wanted = {.character = {.level = 30}})
        : player(server.createPlayer(wanted)) {
        client.login(player.id(), {wanted.passport, wanted.password});
    }

    /// The reply's "ret"; -1 when it has none.
    int ret(int op, const Value& params = Value::object()) { return client.ask(op, params)["ret"].asInt(-1); }

    void pass(Seconds time) {
        clock.advance(time * 1000);
        server.poll();
    }

    VirtualClock clock;
    Server server{{.cheapHashing = true}, clock};
    Player& player;
    WireClient client{server};
};

}  // namespace kingdoms::standin
