#pragma once

#include <deque>
#include <vector>

#include "base/files.h"
#include "platform/Platform.h"

namespace kingdoms {

/// A window without a display, whose input comes from the test.
class TestWindow final : public platform::Window {
public:
    explicit TestWindow(std::unique_ptr<platform::Canvas> canvas) : canvas_(std::move(canvas)) {}

    platform::Canvas& canvas() override { return *canvas_; }
    std::optional<platform::Input> nextInput(Millis timeout) override;
    void setTextInput(std::optional<platform::PixelRect> /*area*/) override {}
    std::string clipboard() override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }

    std::deque<platform::Input> inputs;

private:
    std::unique_ptr<platform::Canvas> canvas_;
    std::string clipboard_;
};

/// Notes the file names of what would be heard.
class TestAudio final : public platform::Audio {
public:
    void prepareSound(const std::filesystem::path& /*file*/) override {}
    void playSound(const std::filesystem::path& file) override {
        sounds.push_back(file.filename());
        sounding = true;
    }
    void playMusic(const std::filesystem::path& file) override {
        tracks.push_back(playing = file.filename());
    }
    void stopAll() override {
        playing.clear();
        sounding = false;
    }

    std::vector<std::string> sounds;
    /// Whether a sound played since the last stop of all audio.
    bool sounding = false;
    std::vector<std::string> tracks;
    std::string playing;
};

class TestDevice final : public platform::Device {
public:
    const platform::DeviceInfo& info() const override { return details; }
    bool openUrl(const std::string& url) override;
    bool watchReachability(const std::string& host, std::function<void(bool)> listener) override;
    void poll() override {}

    platform::DeviceInfo details;
    std::vector<std::string> openedUrls;
    /// Call it to report a change.
    std::function<void(bool reachable)> reachabilityListener;
    bool canWatchReachability = true;
};

/// A store that the test drives. Like a real one, it keeps a purchase until it is finished.
class TestAppStore final : public platform::AppStore {
public:
    void init(Callback callback) override;
    void purchase(const std::string& productIdentifier) override { requested.push_back(productIdentifier); }
    void finishTransaction(const platform::Transaction& transaction) override;
    void report(const platform::Transaction& transaction);

    std::vector<std::string> requested;
    std::vector<platform::Transaction> unfinished;

private:
    Callback callback_;
};

/// The real network, observed. HTTP requests are answered by the next frame, whatever the clock says.
class TestNetwork final : public platform::Network {
public:
    std::unique_ptr<platform::Socket> connect(const std::string& host, int port, Millis timeout) override;
    platform::HttpResponse fetch(const platform::HttpRequest& request) override;
    void request(const platform::HttpRequest& request, HttpCallback done) override;
    bool poll() override;
    void setWaitHook(std::function<void()> hook) override { waitHook = std::move(hook); }

    /// Call it to act the part of a call that blocks.
    std::function<void()> waitHook;
    int connectAttempts = 0;
    /// This many of the coming connection attempts fail.
    int refusals = 0;
    std::vector<platform::HttpRequest> requests;
    /// When set, answers in place of the network.
    std::function<platform::HttpResponse(const platform::HttpRequest&)> answer;

private:
    std::unique_ptr<platform::Network> real_ = platform::makeNetwork();
    std::vector<std::pair<platform::HttpRequest, HttpCallback>> pending_;
};

struct TestPlatformOptions {
    /// Share one between a client and a stand-in, or between two clients.
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    /// Empty for a fresh folder. Name one to restart a client on the same files.
    std::filesystem::path documents;
    platform::PixelSize windowSize{960, 640};
    std::string deviceModel = "Test";
    std::function<std::unique_ptr<platform::Canvas>(platform::PixelSize)> makeCanvas =
        platform::makeMemoryCanvas;
};

/// A device for tests: real drawing, text, sockets and key store; the rest driven by the test.
class TestPlatform {
public:
    explicit TestPlatform(const TestPlatformOptions& options = {});

    platform::Platform& get() { return platform_; }
    VirtualClock& clock() { return static_cast<VirtualClock&>(*platform_.clock); }
    TestWindow& window() { return static_cast<TestWindow&>(*platform_.window); }
    TestAudio& audio() { return static_cast<TestAudio&>(*platform_.audio); }
    TestDevice& device() { return static_cast<TestDevice&>(*platform_.device); }
    TestAppStore& appStore() { return static_cast<TestAppStore&>(*platform_.appStore); }
    TestNetwork& network() { return static_cast<TestNetwork&>(*platform_.network); }

private:
    files::TemporaryFolder folder_;
    platform::Platform platform_;
};

}  // namespace kingdoms
