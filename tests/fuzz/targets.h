#pragma once

#include <span>
#include <string_view>

namespace kingdoms {

/// A parser of outside data. `feed` aborts when the parser breaks one of its promises.
struct FuzzTarget {
    /// Also the folder of its cases, below tests/fuzz/cases.
    std::string_view name;
    void (*feed)(std::string_view input);
};

std::span<const FuzzTarget> fuzzTargets();

}  // namespace kingdoms
