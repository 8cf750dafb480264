#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace kingdoms {

/// A seeded source of game randomness (SplitMix64), the same on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high) {
        if (high <= low) return low;
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
    }

    /// From 0 up to, not including, 1.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    bool chance(double probability) { return fraction() < probability; }

    /// One element of a container, which must not be empty.
    template <class Container>
    auto& pick(Container& container) {
        return *std::next(std::begin(container), between(0, static_cast<int>(std::size(container)) - 1));
    }

    template <class Container>
    void shuffle(Container& container) {
        for (int i = static_cast<int>(std::size(container)) - 1; i > 0; --i) {
            std::swap(container[i], container[between(0, i)]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace kingdoms
