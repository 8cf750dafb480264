// The libFuzzer program of ./check fuzz. KINGDOMS_FUZZ names the target.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "fuzz/targets.h"

namespace kingdoms {
namespace {

const FuzzTarget& chosenTarget() {
    const char* name = std::getenv("KINGDOMS_FUZZ");
    const auto found = std::ranges::find(fuzzTargets(), name ? name : "", &FuzzTarget::name);
    if (found != fuzzTargets().end()) return *found;
    fmt::print(stderr, "KINGDOMS_FUZZ must name a folder of tests/fuzz/cases\n");
    std::exit(EXIT_FAILURE);
}

}  // namespace
}  // namespace kingdoms

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace kingdoms;
    static const FuzzTarget& target = chosenTarget();
    const log::Redirect quiet([](log::Level, std::string_view) {});
    target.feed({data, size});
    return 0;
}
