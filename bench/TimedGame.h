#pragma once

#include "bench/Stopwatch.h"
#include "support/TestClient.h"

namespace kingdoms::bench {

/// A seasoned player in the city, whose frames are timed without the stand-in's share.
struct TimedGame {
    static constexpr int kLevel = 70;

    explicit TimedGame(const TestPlatformOptions& options = {})
        : game(server, options), player(game.startInCity(kLevel)) {
        game.beforeFrame = [this, pump = game.beforeFrame] {
            pump();
            frameWatch.restart();
        };
    }

    /// Draws the frame that the driver has just run, and gives what the two took together.
    double finishFrame() {
        game.stage().draw();
        return frameWatch.millis();
    }

    TestServer server{{.startLevel = kLevel}};
    TestClient game;
    standin::Player& player;
    Stopwatch frameWatch;
};

}  // namespace kingdoms::bench
