#pragma once

#include <cstdint>
#include <string>

#include "runtime/events.h"

namespace kingdoms {

class Client;

/// Turns the server's refusals into texts and error dialogs.
class Exception {
public:
    explicit Exception(Client& client) : client_(client) {}

    /// Opens the error dialog and returns true when the reply's `ret` is positive. For the few codes that the
    /// server words itself, the reply's own `exception.message` is shown up to its first "_", when it has
    /// one.
    bool throw_(const ReplyEvent& event);

    /// The reply number times 1000 plus `ret`, but for 111 and 112, which stand alone; 0 without an error.
    static std::int64_t codeOf(const ReplyEvent& event);
    /// The text of an error code; that of code 0 for one that has none.
    std::string lang(std::int64_t code) const;

private:
    Client& client_;
};

}  // namespace kingdoms
