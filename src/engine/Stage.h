#pragma once

#include "base/Random.h"
#include "engine/EventBus.h"
#include "engine/Group.h"
#include "engine/TextField.h"
#include "engine/WebView.h"
#include "platform/Platform.h"

namespace kingdoms {

class BusyIndicator;
class TouchRouter;

inline constexpr double kContentWidth = 480;
inline constexpr double kContentHeight = 320;
inline constexpr Rect kContentArea{0, 0, kContentWidth, kContentHeight};
inline constexpr Point kContentCenter = kContentArea.center();

/// What the stage announces on the event bus.
namespace events {
inline constexpr std::string_view kBackKey = "backKey";
inline constexpr std::string_view kSuspend = "applicationSuspend";
inline constexpr std::string_view kResume = "applicationResume";
inline constexpr std::string_view kMemoryWarning = "memoryWarning";
}  // namespace events

/// The engine: the display tree, letterboxed into the window, with its input, time and events.
class Stage {
public:
    Stage(platform::Platform& platform, std::uint64_t seed);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    platform::Platform& platform() const { return platform_; }
    const platform::DeviceInfo& device() const { return platform_.device->info(); }
    const Clock& clock() const { return *platform_.clock; }
    Scheduler& scheduler() { return scheduler_; }
    EventBus& bus() { return bus_; }
    Random& random() { return random_; }
    Pictures& pictures() { return pictures_; }

    /// Where screens live.
    Group* root() const { return root_; }
    /// Above the root, for windows and tips, which outlast a change of screen.
    Group* windowLayer() const { return windowLayer_; }
    /// All layers, those of the native widgets included.
    Group* top() const { return top_.get(); }

    /// The whole window in content coordinates: the content area and the bands beside it.
    Rect visibleArea() const;
    /// 0 or negative.
    double screenOriginY() const { return visibleArea().y; }
    /// A rectangle that covers any window, however it is resized: for covers and masks.
    static constexpr Rect kEverywhere = kContentArea.inflated(2000);
    Size measureText(std::string_view text, const TextStyle& style) const;

    /// The field goes when `owner` ends, or by its own removeSelf().
    TextField* addTextField(const Owner& owner, const Rect& area);
    /// Null closes the keyboard. The field that loses the focus reports Ended.
    void setKeyboardFocus(TextField* field);
    TextField* keyboardFocus() const { return keyboardFocus_; }

    /// Replaces the one web view. It goes when `owner` ends.
    void showWebView(const Owner& owner, WebOptions options);
    void closeWebView() { removeNode(webView_); }
    WebView* webView() const { return webView_; }

    /// The indicator takes no touches, and shows only once it has been on for a moment.
    void setBusy(bool busy);
    bool isBusy() const;

    /// Lays faces beneath an alert's texts: its panel, at the origin, and one a button.
    using AlertLook = std::function<void(Group& faces, Size panel, const std::vector<Rect>& buttons)>;
    /// Without a look, alerts are drawn in plain shapes.
    void setAlertLook(AlertLook look) { alertLook_ = std::move(look); }
    const AlertLook& alertLook() const { return alertLook_; }

    /// A modal alert over everything. `onChoice` gets the button's number, from 1.
    void showSystemAlert(const Owner& owner, const std::string& title, const std::string& message,
                         const std::vector<std::string>& buttons,
                         std::function<void(int button)> onChoice = {});

    /// Keeps an object in memory until the frame is over, for one that may be running right now.
    void destroyLater(std::shared_ptr<void> object) { graveyard_.push_back(std::move(object)); }
    /// Frees the textures that are not on screen.
    void releaseMemory();
    void requestExit() { exitRequested_ = true; }
    bool isExitRequested() const { return exitRequested_; }

    /// Runs frames until an exit is requested, resting in between.
    void run();
    /// One frame without its drawing: input, timers, frame callbacks, then destruction.
    void update();
    /// Draws the tree, if anything changed.
    void draw();
    /// The calls of the last frame drawn.
    const std::vector<platform::DrawCall>& drawCalls() const { return drawCalls_; }
    /// From content coordinates to the canvas's pixels.
    Transform toPixels() const;
    void invalidate() { dirty_ = true; }
    TouchRouter& touches() { return *touches_; }

private:
    struct Native {
        Weak<const Owner> owner;
        Weak<Node> node;
    };

    void rest(Millis earliest);
    void collectInput(Millis timeout);
    void handle(const platform::PointerInput& input);
    void handle(const platform::WheelInput& input);
    void handle(const platform::KeyInput& input);
    void handle(const platform::TextInput& input);
    void handle(platform::Notice notice);
    void focusNextField();
    void waitWhileBlocked();
    void endFrame();

    platform::Platform& platform_;
    Scheduler scheduler_;
    EventBus bus_;
    Random random_;
    Pictures pictures_;
    std::unique_ptr<TouchRouter> touches_;
    std::unique_ptr<Group> top_;
    Group* root_;
    Group* windowLayer_;
    Group* nativeLayer_;
    Group* alertLayer_;
    AlertLook alertLook_;
    BusyIndicator* busy_;
    std::vector<Native> natives_;
    Weak<TextField> keyboardFocus_;
    Weak<WebView> webView_;
    std::vector<platform::Input> inputs_;
    std::vector<platform::DrawCall> drawCalls_;
    std::vector<std::shared_ptr<void>> graveyard_;
    std::int64_t frameNumber_ = 0;
    bool keyboardOpen_ = false;
    bool httpPending_ = false;
    bool suspended_ = false;
    bool dirty_ = true;
    bool exitRequested_ = false;
};

}  // namespace kingdoms
