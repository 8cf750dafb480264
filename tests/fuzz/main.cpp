// The libFuzzer program of ./check fuzz. KINGDOMS_FUZZ names the target.

#include <fmt/core.h>

#include <cstdlib>

#include "base/log.h"
#include "fuzz/targets.h"

namespace kingdoms {
namespace {

// Ends the process when the variable is unset or names no target.
FuzzTarget chosenTarget() {
    const char* name = std::getenv("KINGDOMS_FUZZ");
    for (const FuzzTarget& target : fuzzTargets()) {
        // The null check comes first, as a string_view cannot be compared with a null pointer.
        if (name && target.name == name) return target;
    }
    fmt::print(stderr, "KINGDOMS_FUZZ must name a folder of tests/fuzz/cases\n");
    std::exit(EXIT_FAILURE);
}

}  // namespace
}  // namespace kingdoms

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace kingdoms;
    const log::Redirect quiet([](log::Level, std::string_view) {});
    // Chosen at the first input and kept, so later inputs meet the same client.
    static const FuzzTarget target = chosenTarget();
    target.feed({data, size});
    return 0;
}
