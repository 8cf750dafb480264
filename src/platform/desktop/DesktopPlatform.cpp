#include <csignal>

#include "platform/Platform.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlWindow.h"

namespace kingdoms::platform {
namespace {

/// The desktop has no app store, so every purchase fails.
class NoAppStore final : public AppStore {
public:
    void init(Callback callback) override { callback_ = std::move(callback); }

    void purchase(const std::string& productIdentifier) override {
        // The failure is reported before purchase() returns, so the callback has to cope with
        // being called from inside it. Before init() there is nobody to tell.
        if (callback_)
            callback_({.state = Transaction::State::Failed, .productIdentifier = productIdentifier});
    }

    void finishTransaction(const Transaction& /*transaction*/) override {}

private:
    Callback callback_;
};

}  // namespace

Platform makeDesktopPlatform(const DesktopOptions& options) {
    // Writing to a connection that the peer has closed would otherwise end the process. With the
    // signal ignored, the write returns an error instead.
    std::signal(SIGPIPE, SIG_IGN);

    Platform platform;
    platform.clock = std::make_shared<SystemClock>();
    platform.device = makeDesktopDevice(options.documents);
    platform.log = std::make_unique<log::ToFile>(platform.device->info().documents / "log");
    platform.text = makeTextShaper();  // Before the window: its fonts load on a thread meanwhile.
    platform.window = makeSdlWindow(options.title, options.windowSize);
    platform.audio = makeSdlAudio();
    platform.network = makeNetwork();
    platform.keyStore = makeKeyStore(platform.device->info().documents, KeyPlace::KeyringOrFile);
    platform.appStore = std::make_unique<NoAppStore>();
    return platform;
}

}  // namespace kingdoms::platform
