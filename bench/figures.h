#pragma once

#include <string>

namespace kingdoms::bench {

/// Reports the time of one benchmark divided by that of another, as a figure of its own.
/// Use it beside the two BENCHMARK lines: `const bool kRatio = addRatio("reply_ratio", "ours", "bare");`
bool addRatio(std::string name, std::string numerator, std::string denominator);
/// Reports the largest of the counters named "<name>_…" as `name`.
bool addWorst(std::string name);

}  // namespace kingdoms::bench
