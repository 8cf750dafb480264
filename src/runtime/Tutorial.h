#pragma once

#include "base/Value.h"

namespace kingdoms {

class Client;

/// What the tutorial and its guide markers ask of the server and the user object, beyond the reply cache.
/// Reach it as `client.state<Tutorial>()`.
class Tutorial {
public:
    explicit Tutorial(Client& client) : client_(client) {}

    /// Tells the server that the tutorial is over.
    void endTutorial();
    /// Takes in the user record of a move to another world city, and sets that city's guide marker.
    void moveCity(const Value& user);

private:
    Client& client_;
};

}  // namespace kingdoms
