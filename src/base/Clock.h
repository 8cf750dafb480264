#pragma once

#include <atomic>
#include <cstdint>

namespace kingdoms {

using Millis = std::int64_t;
using Seconds = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the clock was made; it never goes back.
    virtual Millis elapsed() const = 0;
    /// Calendar time, in seconds since 1970.
    virtual Seconds now() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    Millis elapsed() const override;
    Seconds now() const override;

private:
    Millis start_;
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    /// Midday in Bangkok on an ordinary Wednesday.
    static constexpr Seconds kDefaultStart = 1'781'067'600;

    explicit VirtualClock(Seconds start = kDefaultStart) : start_(start) {}

    void advance(Millis time) { elapsed_ += time; }
    Millis elapsed() const override { return elapsed_; }
    Seconds now() const override { return start_ + elapsed_ / 1000; }

private:
    Seconds start_;
    std::atomic<Millis> elapsed_ = 0;
};

}  // namespace kingdoms
