// Changing screens: how long the slowest takes to appear, and whether memory grows.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "bench/TimedGame.h"
#include "standin/battle/battle.h"
#include "standin/wars.h"

namespace kingdoms::bench {
namespace {

constexpr int kEnemyCity = 201;

using Opener = std::function<SceneBase*(Navigator&)>;

/// The two playbacks, a war room and the mine war.
std::vector<Opener> battleScreens(TimedGame& timed) {
    // The openers made here keep references to `timed` and its world, so they must not outlive the
    // game. The two fights are fought once, up front, and their openers hold copies of the report
    // ids, so each visit plays the same report again.
    standin::World& world = timed.server.world();
    // The player fights a copy of himself in both reports.
    const standin::Side side = sideOf(timed.game.tables, timed.player);
    const std::string single = fightSingle(world, side, side).reportId;
    const std::string lanes = fightInLanes(world, std::vector(5, side), std::vector(5, side)).reportId;
    return {[single](Navigator& to) { return to.sceneSinglePVE(single); },
            [lanes](Navigator& to) { return to.sceneBattlePVP(lanes); },
            [&timed, &world](Navigator& to) {
                timed.asStandin([&] {
                    if (!nextWarOf(world, timed.player, standin::WarKind::Area))
                        declareWar(world, timed.player, standin::WarKind::Area, kEnemyCity);
                });
                return to.sceneBattlePVPArea();
            },
            [&timed, &world](Navigator& to) {
                timed.asStandin([&] {
                    if (!mineWarTimes(world).isRunning) startMineWar(world);
                });
                return to.sceneMineWar();
            }};
}

/// Every screen that one area opens in another, with each of its tabs.
std::vector<Opener> everyScreen(TimedGame& timed) {
    std::vector<Opener> all{[](Navigator& to) { return to.sceneMain(); },
                            [](Navigator& to) { return to.sceneBattlefield(); },
                            [](Navigator& to) { return to.sceneWorld(); },
                            [](Navigator& to) { return to.sceneArea({}, {}); },
                            [](Navigator& to) { return to.sceneChat(); },
                            [](Navigator& to) { return to.sceneComposeMail("", {}); },
                            &Navigator::sceneTeamJoin,
                            &Navigator::sceneAllianceList,
                            &Navigator::sceneTaskList,
                            &Navigator::sceneActivity,
                            &Navigator::sceneTurntable};
    // With the 11 screens above, 4 hero tabs, 3 tabs each of four other screens and the 4 battle
    // screens, the list comes to 31.
    for (int tab = 1; tab <= 4; ++tab) all.emplace_back([tab](Navigator& to) { return to.sceneHero(tab); });
    for (int tab = 1; tab <= 3; ++tab) {
        all.emplace_back([tab](Navigator& to) { return to.cityHallUI(tab); });
        all.emplace_back([tab](Navigator& to) { return to.sceneGear(tab); });
        all.emplace_back([tab](Navigator& to) { return to.sceneMailList(tab); });
        all.emplace_back([tab](Navigator& to) { return to.sceneBox(tab); });
    }
    std::ranges::move(battleScreens(timed), std::back_inserter(all));
    return all;
}

/// Gives the time spent in building the screen and in the frame that first shows it.
double open(TimedGame& timed, const Opener& opener) {
    TestClient& game = timed.game;
    const Stopwatch building;
    game.libScene.changeInterface(game.libScene.newInterface(), opener(game.navigator));
    const double built = building.millis();
    // At least one frame is run, and more while the change goes on. Each restarts the frame watch,
    // so finishFrame() below gives the time of the last one only, and the length of the transition
    // does not count.
    do {
        game.frame();
    } while (game.libScene.isChanging());
    const double shown = timed.finishFrame();
    game.settle();
    // Looked for after settling, when a late error has had its chance to show. Without this a
    // refused screen would be timed as if it had opened.
    if (game.shows("WindowError")) throw std::runtime_error(game.screenName() + " was refused");
    timed.asStandin([&] { timed.server.forgetRequests(); });
    return built + shown;
}

double residentMegabytes() {
    double pages = 0;
    // The first number is the total size and the second the resident pages; the second read
    // overwrites the first. At 4096 bytes a page, 51,200 pages are 200 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() / (1 << 20);
}

void screen_open(benchmark::State& state) {
    TimedGame timed;
    const std::vector<Opener> screens = everyScreen(timed);
    // Of each screen's times the shortest counts, which other work on the machine disturbed least.
    std::vector<std::pair<double, std::string>> best(screens.size(),
                                                     {std::numeric_limits<double>::max(), ""});
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t i = 0; i < screens.size(); ++i) {
            // An empty screen is shown and drawn before memory is released, so that the previous
            // screen no longer holds its pictures and each opening starts from the same state.
            timed.game.libScene.replaceInterface(timed.game.libScene.make<SceneBase>());
            timed.game.frame();
            timed.finishFrame();
            timed.game.stage().releaseMemory();
            const double time = open(timed, screens[i]);
            // Pairs compare by time first, so the name stays with its time.
            best[i] = std::min(best[i], {time, timed.game.screenName()});
        }
    }
    // The largest of the shortest times: the slowest screen, judged by its best opening.
    const auto& [time, name] = *std::ranges::max_element(best);
    state.counters["screen_open_ms"] = time;
    state.SetLabel(name);
}

/// Whether changing screens leaves memory behind: the process's resident memory less what the stand-in
/// in it took meanwhile, and the client's own heap.
void screen_changes(benchmark::State& state) {
    constexpr int kWarmUp = 200;
    constexpr double kMegabyte = 1 << 20;
    // Both readings are taken at the end of a round, with the same pictures loaded.
    constexpr int kRound = 40;
    TimedGame timed;
    const std::vector<Opener> screens = everyScreen(timed);
    double warmResident = 0;
    double warmStandin = 0;
    double warmClient = 0;
    int changes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // A round of 40 goes through the 31 screens and then the first 9 again: change 30 opens
        // screen 30, change 31 opens screen 0, and change 40 starts over.
        open(timed, screens[changes % kRound % screens.size()]);
        // Change 200 ends the fifth round. What was loaded or cached up to then is the baseline
        // and does not count as growth.
        if (++changes == kWarmUp) {
            warmResident = residentMegabytes();
            warmStandin = timed.standinHeapBytes;
            warmClient = timed.clientHeapBytes();
        }
    }
    const double standinGrowth = (timed.standinHeapBytes - warmStandin) / kMegabyte;
    state.counters["growth_mb"] = residentMegabytes() - warmResident - standinGrowth;
    state.counters["heap_growth_mb"] = (timed.clientHeapBytes() - warmClient) / kMegabyte;
    state.counters["standin_heap_growth_mb"] = standinGrowth;
}

// Each iteration opens every screen once, so each has five times to choose from.
BENCHMARK(screen_open)->Iterations(5)->Unit(benchmark::kMillisecond);
// 2000 changes are 50 whole rounds of 40, so the last reading falls at the end of a round like the
// warm one. Keep this a multiple of kRound.
BENCHMARK(screen_changes)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kingdoms::bench
