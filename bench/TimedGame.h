#pragma once

#include <malloc.h>

#include "bench/Stopwatch.h"
#include "support/TestClient.h"

namespace kingdoms::bench {

/// Bytes of the heap in use, in the whole process.
inline double heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// A seasoned player in the city, whose frames are timed, and heap weighed, without the stand-in's share.
struct TimedGame {
    static constexpr int kLevel = 70;

    explicit TimedGame(const TestPlatformOptions& options = {})
        : game(server, options), player(game.startInCity(kLevel)) {
        game.beforeFrame = [this, pump = game.beforeFrame] {
            asStandin(pump);
            frameWatch.restart();
        };
    }

    /// Runs stand-in code, whose heap is then not counted as the client's.
    void asStandin(const std::function<void()>& work) {
        const double before = heapBytes();
        work();
        standinHeapBytes += heapBytes() - before;
    }

    /// The client's share of the heap: all but what the stand-in holds.
    double clientHeapBytes() const { return heapBytes() - standinHeapBytes; }

    /// Draws the frame that the driver has just run, and gives what the two took together.
    double finishFrame() {
        game.stage().draw();
        return frameWatch.millis();
    }

    TestServer server{{.startLevel = kLevel}};
    TestClient game;
    standin::Player& player;
    Stopwatch frameWatch;
    /// What the stand-in's code has taken from the heap, net, since the player came to the city.
    double standinHeapBytes = 0;
};

}  // namespace kingdoms::bench
