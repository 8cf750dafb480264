#pragma once

#include "base/Owner.h"

namespace kingdoms {

class Client;

/// Has the device's back key ask whether to leave the game, on every screen, from its making on.
class ExitPrompt : public Owner {
public:
    explicit ExitPrompt(Client& client);

private:
    void ask();

    Client& client_;
    /// True while the question is open.
    bool isPressed_ = false;
};

}  // namespace kingdoms
