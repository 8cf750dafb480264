// The cases that the fuzzers start from, and those that they have found.

#include <gtest/gtest.h>

#include "base/files.h"
#include "fuzz/targets.h"
#include "support/LogWatcher.h"

namespace kingdoms {
namespace {

TEST(Fuzz, KeptCasesBreakNoPromise) {
    LogWatcher log;
    log.expectMissing();
    // The build links the folder beside the assets.
    const std::filesystem::path cases = files::assetsFolder().parent_path() / "fuzz-cases";
    for (const FuzzTarget& target : fuzzTargets()) {
        for (const auto& file : std::filesystem::directory_iterator(cases / target.name)) {
            target.feed(files::read(file.path()).value());
        }
    }
}

}  // namespace
}  // namespace kingdoms
