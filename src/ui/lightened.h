#pragma once

#include <algorithm>

#include "base/Color.h"

namespace kingdoms {

/// A pure colour with some white in it: thin red figures are lost on a dark plate.
constexpr Color lightened(Color color) {
    constexpr std::uint8_t kLeast = 100;
    return {std::max(color.red, kLeast), std::max(color.green, kLeast), std::max(color.blue, kLeast)};
}

}  // namespace kingdoms
