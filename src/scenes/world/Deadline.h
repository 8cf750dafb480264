#pragma once

#include <algorithm>

#include "base/Clock.h"
#include "base/Value.h"
#include "base/numbers.h"

namespace kingdoms {

/// A moment of the server's clock. Some fields of the protocol are an end in one reply and a length in
/// another; this type keeps the two apart.
class Deadline {
public:
    Deadline() = default;
    explicit Deadline(const Value& serverSeconds) : end_(serverSeconds.asNumber()) {}

    /// Never negative, and small enough to add to.
    Seconds remaining(Seconds now) const {
        return std::max(0, saturate<int>(end_ - static_cast<double>(now)));
    }

private:
    double end_ = 0;
};

}  // namespace kingdoms
