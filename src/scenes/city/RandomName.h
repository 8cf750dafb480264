#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"

namespace kingdoms {

/// The parts from which a character's name can be made up.
struct RandomName {
    RandomName();

    /// A family name and a given name, joined.
    std::string draw(Random& random) const;

    std::vector<std::string_view> surname;
    std::vector<std::string_view> name;
};

}  // namespace kingdoms
