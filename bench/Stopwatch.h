#pragma once

#include <chrono>

namespace kingdoms::bench {

/// Real time since it was made or restarted.
class Stopwatch {
public:
    void restart() { start_ = Clock::now(); }
    double millis() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

}  // namespace kingdoms::bench
