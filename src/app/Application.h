#pragma once

#include <cstdint>

#include "app/AppNavigator.h"
#include "engine/Stage.h"
#include "runtime/Client.h"

namespace kingdoms {

/// The whole client on one platform.
class Application {
public:
    /// Brings everything up but the first screen. Throws StartupError.
    Application(platform::Platform& platform, Settings settings, std::uint64_t seed);

    /// Starts the music and shows the start screen.
    void start();

    Stage& stage() { return stage_; }
    Client& client() { return client_; }

private:
    void openDatabase();

    Stage stage_;
    AppNavigator navigator_;
    Client client_;
};

}  // namespace kingdoms
