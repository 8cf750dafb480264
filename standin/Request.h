#pragma once

#include <string>
#include <vector>

#include "base/Value.h"

namespace kingdoms::standin {

/// One request as it came off the wire.
struct Request {
    int op = 0;
    std::vector<std::string> fields{};
    /// The JSON object of a one-field request, "op" included; absent for the other shapes.
    Value params{};
    int userId = 0;  ///< who is logged in on its connection, or 0
};

}  // namespace kingdoms::standin
