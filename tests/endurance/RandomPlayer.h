#pragma once

#include <map>
#include <span>

#include "base/Random.h"
#include "support/TestClient.h"

namespace kingdoms {

/// Plays at random, favouring the controls that it has tried least, while the network and the device
/// play their tricks. Now and then it walks to a screen that chance would seldom find. It fails the test
/// when it cannot get away from a screen.
class RandomPlayer {
public:
    RandomPlayer(TestServer& server, TestClient& game, std::uint64_t seed);

    /// One input, and some time after it.
    void act();
    /// How often each screen and window was met.
    const std::map<std::string, int>& visits() const { return visits_; }

private:
    Point anywhere();
    Point aim();
    void touch();
    void setOut();
    void runErrand();
    void useKeyboard();
    void disturb();
    void letTimePass();
    void checkProgress();

    TestServer& server_;
    TestClient& game_;
    Random random_;
    std::map<std::string, int> tries_;
    std::map<std::string, int> visits_;
    /// The controls that remain to be tapped, and the inputs spent on the first of them.
    std::span<const std::string> errand_;
    int inputsOnStep_ = 0;
    Weak<SceneBase> screen_;
    Weak<Node> window_;
    int inputsHere_ = 0;
    int inputsLoggedOut_ = 0;
};

}  // namespace kingdoms
