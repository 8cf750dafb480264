#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kingdoms::standin {

struct Address {
    std::string host;
    int port = 0;
};

struct Options {
    int port = 0;  ///< of the game server; 0 takes any free one
    int httpPort = 0;
    std::filesystem::path dataFolder{};  ///< empty: nothing is saved
    std::uint64_t seed = 1;
    int startLevel = 1;                   ///< above 1, new characters have the tutorial behind them
    std::optional<Address> listServer{};  ///< another game server, offered as the newest
    bool cheapHashing = false;            ///< the weakest password hashing, for tests
    bool liveCrowd = false;               ///< simulated players chat, write and raid unasked
};

}  // namespace kingdoms::standin
