// Short and seeded in ./check; ./check endurance runs them at length. A failure names its episode, which
//   KINGDOMS_EPISODE=<number> ./check quick '*Endurance.<test>/0'
// plays again.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>

#include "endurance/HostileServer.h"
#include "endurance/RandomPlayer.h"
#include "standin/alliances.h"
#include "standin/wars.h"
#include "support/LogWatcher.h"

namespace kingdoms {
namespace {

constexpr int kShards = 12;
constexpr int kInputsPerEpisode = 2500;
constexpr std::array kLevels{45, 1, 25, 70, 14, 100, 35};

int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? Value(text).asInt() : fallback;
}

/// A fresh world with one character, who has the means to try everything.
struct Episode {
    explicit Episode(int number)
        : server({.startLevel = kLevels[number % kLevels.size()], .liveCrowd = true}),
          game(server),
          player(server, game, number),
          character(game.createPlayer(
              {.character = {.level = server.world().startLevel(), .countryId = number % 3 + 1}})) {
        fmt::print(stderr, "episode {}\n", number);
        if (number % 4 != 0) character.user.goldCoin = 1'000'000;
        if (character.user.countryId != 0) enlist(number % 5);
        game.logIn();
    }

    /// Gives the character that post in an alliance; 0 leaves it without one.
    void enlist(int post) {
        if (post == standin::Membership::kLeader) {
            foundAlliance(server.world(), character, "พิทักษ์แดน", 7);
        } else if (post != 0) {
            for (const auto& [id, alliance] : server.world().state<standin::Alliances>().byId) {
                if (alliance.countryId == character.user.countryId)
                    return joinAlliance(character, alliance, post);
            }
        }
    }

    /// One input. Each war follows on the last, so that both rooms are open at nearly any time.
    void act() {
        const int enemyCity = (character.user.countryId % 3 + 1) * 100 + 1;
        if (character.user.countryId != 0) keepAtWar(standin::WarKind::Area, enemyCity);
        if (character.user.allianceId != 0) keepAtWar(standin::WarKind::Farm, 1);
        player.act();
    }

    void keepAtWar(standin::WarKind kind, int placeId) {
        standin::World& world = server.world();
        if (!nextWarOf(world, character, kind) && !warOver(world, kind, placeId))
            declareWar(world, character, kind, placeId);
    }

    TestServer server;
    TestClient game;
    RandomPlayer player;
    standin::Player& character;
};

class Endurance : public testing::TestWithParam<int> {
protected:
    /// Plays episodes until they have done this shard's share of `total`. `play` returns how much one did.
    void playEpisodes(int total, const std::function<int(Episode&, int number, int left)>& play) {
        const int only = setting("KINGDOMS_EPISODE", -1);
        int left = only >= 0 ? INT_MAX : (total + kShards - 1) / kShards;
        for (int number = only >= 0 ? only : GetParam(); left > 0 && !HasFailure(); number += kShards) {
            SCOPED_TRACE(fmt::format("episode {}", number));
            Episode episode(number);
            left -= play(episode, number, left);
            for (const auto& [screen, count] : episode.player.visits()) report("reached", screen, count);
            if (only >= 0) break;
        }
    }

    static void report(std::string_view kind, const std::string& name, int count) {
        const char* folder = std::getenv("KINGDOMS_REPORT");
        if (folder)
            std::ofstream(fmt::format("{}/{}", folder, getpid()), std::ios::app)
                << kind << ' ' << name << ' ' << count << '\n';
    }
};

TEST_P(Endurance, RandomPlayer) {
    playEpisodes(setting("KINGDOMS_INPUTS", 12'000), [](Episode& episode, int /*number*/, int left) {
        LogWatcher log;
        const int inputs = std::min(left, kInputsPerEpisode);
        for (int i = 0; i < inputs && !HasFailure(); ++i) {
            episode.act();
            log.clear();
        }
        report("total", "inputs", inputs);
        return inputs;
    });
}

TEST_P(Endurance, HostileServer) {
    playEpisodes(setting("KINGDOMS_MUTATIONS", 1800), [](Episode& episode, int number, int left) {
        LogWatcher log;
        log.expectMissing();
        HostileServer hostile(episode.server, number);
        for (int i = 0; i < kInputsPerEpisode && hostile.total() < left && !HasFailure(); ++i) {
            episode.act();
            hostile.sendStragglers();
            log.clear();
        }
        for (const auto& [op, count] : hostile.mutations()) report("mutated", std::to_string(op), count);
        report("total", "mutations", hostile.total());
        return hostile.total();
    });
}

INSTANTIATE_TEST_SUITE_P(Shard, Endurance, testing::Range(0, kShards));

}  // namespace
}  // namespace kingdoms
