#include <gmock/gmock.h>

#include <optional>

#include "support/LogWatcher.h"

namespace {

/// Keeps the console quiet (KINGDOMS_LOG=1 shows the log) and watches for missing assets.
class WatchEveryTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { watcher_.emplace(); }
    void OnTestEnd(const testing::TestInfo& /*test*/) override { watcher_.reset(); }

    std::optional<kingdoms::LogWatcher> watcher_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<WatchEveryTest>().release());
    return RUN_ALL_TESTS();
}
