// The busiest scenes, frame by frame, against the same draw calls sent straight to SDL.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numeric>

#include "bench/TimedGame.h"
#include "bench/TwinCanvas.h"
#include "bench/figures.h"
#include "standin/battle/battle.h"

namespace kingdoms::bench {
namespace {

constexpr int kFrames = 900;
constexpr Point kMiddle{240, 150};

// A scene to measure: `open` brings it up, and `name` must equal the screen name the client then
// reports. The name also ends the names of the benchmark and its counters.
struct Scene {
    std::string name;
    std::function<void(TestServer&, TestClient&)> open;
    bool isPanned = true;
};

void openLaneBattle(TestServer& server, TestClient& game) {
    constexpr int kTroops = 9;
    constexpr Millis kUntilAllLanesFight = 9000;
    const std::vector<standin::Player*> players = server.world().simulatedPlayers();
    std::vector<standin::Side> attackers;
    std::vector<standin::Side> defenders;
    // Counts back from the end of the list, which must hold nine players or more: of 30, it takes
    // 29 down to 21. The same players stand on both sides.
    for (int i = 1; i <= kTroops; ++i) {
        attackers.push_back(sideOf(game.tables, *players[players.size() - i]));
        defenders.push_back(sideOf(game.tables, *players[players.size() - i]));
    }
    game.libScene.overlay(
        game.navigator.sceneBattlePVP(fightInLanes(server.world(), attackers, defenders).reportId));
    game.wait(kUntilAllLanesFight);
}

void change(TestClient& game, SceneBase* screen) {
    game.libScene.changeInterface(game.libScene.newInterface(), screen);
    game.settle();
}

void playFrames(benchmark::State& state, const Scene& scene) {
    TimedGame timed(
        {.makeCanvas = [](platform::PixelSize size) { return std::make_unique<TwinCanvas>(size); }});
    TestClient& game = timed.game;
    // The cast holds because the makeCanvas option above makes a TwinCanvas.
    auto& canvas = static_cast<TwinCanvas&>(game.device.window().canvas());
    scene.open(timed.server, game);
    if (game.screenName() != scene.name) return state.SkipWithError("the scene did not open");
    // One press before the loop, with no release, so that the moves belong to a single drag.
    if (scene.isPanned) game.press(kMiddle);
    timed.finishFrame();

    std::vector<double> times;
    double bare = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Twenty frames advance the turn by 1. The point swings 150 about x 240 and 90 about y
        // 150, so it stays within 90 to 390 and 60 to 240.
        const double turn = static_cast<double>(times.size()) / 20;
        scene.isPanned ? game.moveTo(kMiddle + Point{std::sin(turn) * 150, std::sin(turn * 0.7) * 90})
                       : game.frame();
        times.push_back(timed.finishFrame());
        // The library wants seconds, and the watch gives milliseconds.
        state.SetIterationTime(times.back() / 1000);

        // Textures are handed over before the watch starts, so the bare time holds drawing alone.
        canvas.catchUp();
        const Stopwatch watch;
        canvas.drawBare(game.stage().drawCalls());
        bare += watch.millis();
    }

    std::ranges::sort(times);
    const double ratio = std::accumulate(times.begin(), times.end(), 0.0) / bare;
    // With 900 sorted times this is index 891, which leaves eight slower frames above it.
    const double slow = times[times.size() * 99 / 100];
    state.counters["frame_ratio_" + scene.name] = ratio;
    state.counters["frame_p99_ms_" + scene.name] = slow;
}

// Runs while statics are initialised, so the benchmarks are registered before main() starts them.
[[maybe_unused]] const bool kRegistered = [] {
    const std::array scenes{
        Scene{"SceneMain", [](TestServer&, TestClient&) {}},
        Scene{"SceneWorld", [](TestServer&, TestClient& game) { change(game, game.navigator.sceneWorld()); }},
        Scene{"SceneBattlePVP", openLaneBattle, false},
        Scene{"SceneMineWar",
              [](TestServer&, TestClient& game) { change(game, game.navigator.sceneMineWar()); }}};
    for (const Scene& scene : scenes) {
        benchmark::RegisterBenchmark(("frame_" + scene.name).c_str(), playFrames, scene)
            ->UseManualTime()
            ->Iterations(kFrames)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
    }
    // These prefixes must match the counter names set in playFrames(), less the underscore and
    // scene name.
    return addWorst("frame_ratio") && addWorst("frame_p99_ms");
}();

}  // namespace
}  // namespace kingdoms::bench
