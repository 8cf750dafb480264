#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace kingdoms {

/// A parser of outside data. `feed` aborts when the parser breaks one of its promises.
struct FuzzTarget {
    /// Also the folder of its cases, below tests/fuzz/cases.
    std::string_view name;
    std::function<void(std::string_view input)> feed;
};

std::vector<FuzzTarget> fuzzTargets();

}  // namespace kingdoms
