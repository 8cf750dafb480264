#pragma once

#include <map>

#include "base/Random.h"
#include "support/TestClient.h"

namespace kingdoms {

/// Plays at random, favouring the controls that it has tried least, while the network and the device
/// play their tricks. It fails the test when it cannot get away from a screen.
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
    void useKeyboard();
    void disturb();
    void letTimePass();
    void checkProgress();

    TestServer& server_;
    TestClient& game_;
    Random random_;
    std::map<std::string, int> tries_;
    std::map<std::string, int> visits_;
    Weak<SceneBase> screen_;
    Weak<Node> window_;
    int inputsHere_ = 0;
    int inputsLoggedOut_ = 0;
};

}  // namespace kingdoms
