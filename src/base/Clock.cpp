/*
 * Measures elapsed time on the steady clock, from construction on, and calendar time on the system
 * clock, so changing the device's date moves now() but not elapsed().
 */
#include "base/Clock.h"

#include <chrono>

namespace kingdoms {
namespace {

template <class Source, class Unit>
std::int64_t read() {
    return std::chrono::duration_cast<Unit>(Source::now().time_since_epoch()).count();
}

Millis steadyTime() {
    return read<std::chrono::steady_clock, std::chrono::milliseconds>();
}

}  // namespace

SystemClock::SystemClock() : start_(steadyTime()) {}

Millis SystemClock::elapsed() const {
    return steadyTime() - start_;
}

Seconds SystemClock::now() const {
    return read<std::chrono::system_clock, std::chrono::seconds>();
}

}  // namespace kingdoms
