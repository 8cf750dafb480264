#pragma once

#include "base/Owner.h"

namespace kingdoms {

class Client;

/// Has the device's back key ask whether to leave the game, on every screen, from its making on.
/// One handler serves every build of the start screen; each build clears the flag, as a new handler would
/// start with it clear.
class ExitPrompt : public Owner {
public:
    explicit ExitPrompt(Client& client);

    /// Called by each build of the start screen.
    void reset() { isPressed_ = false; }

private:
    void ask();

    Client& client_;
    /// From the asking until the answer, or until the start screen is built again.
    bool isPressed_ = false;
};

}  // namespace kingdoms
