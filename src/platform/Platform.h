#pragma once

#include <memory>

#include "base/Clock.h"
#include "base/logFile.h"
#include "platform/AppStore.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/KeyStore.h"
#include "platform/Network.h"
#include "platform/TextShaper.h"
#include "platform/Window.h"

namespace kingdoms::platform {

/// Everything that a device supplies.
struct Platform {
    /// Where the log goes while the rest lives; empty for the console.
    std::unique_ptr<log::ToFile> log;
    std::shared_ptr<Clock> clock;
    std::unique_ptr<Device> device;
    std::unique_ptr<Window> window;
    std::unique_ptr<TextShaper> text;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Network> network;
    std::unique_ptr<KeyStore> keyStore;
    std::unique_ptr<AppStore> appStore;
};

struct DesktopOptions {
    std::string title;
    PixelSize windowSize{960, 640};
    /// Empty for the user's XDG data folder.
    std::filesystem::path documents;
};

/// Throws StartupError without a display or a writable documents folder.
Platform makeDesktopPlatform(const DesktopOptions& options);

}  // namespace kingdoms::platform
