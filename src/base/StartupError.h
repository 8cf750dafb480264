#pragma once

#include <stdexcept>

namespace kingdoms {

/// The program cannot start. The message is the one line that its user gets to see.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kingdoms
