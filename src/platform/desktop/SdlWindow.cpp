/*
 * Opens the SDL 2 window and turns SDL's event queue into the program's own Input values.
 * SdlWindow starts video, then the window, then the canvas that draws into it. Each call of
 * nextInput takes events off the queue and passes them to the translate overloads, which give one
 * Input or nothing. Pointer positions leave here in canvas pixels, while SDL reports the mouse in
 * window points and fingers as fractions of the window.
 */
#include "platform/desktop/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "base/StartupError.h"
#include "platform/desktop/Handle.h"
#include "platform/desktop/SdlCanvas.h"

namespace kingdoms::platform {
namespace {

// Cannot clash with a finger: finger ids are masked to 24 bits below and so are never negative.
constexpr int kMouseId = -1;
constexpr PixelSize kSmallestWindow{240, 160};

class VideoSystem {
public:
    // The hints come before SDL_InitSubSystem because the video driver is chosen there. With
    // touch-to-mouse events off, a touch arrives only as a finger event; otherwise translate would
    // report it a second time as a mouse press.
    VideoSystem() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // Left to itself, SDL falls back on a driver that shows nothing.
        const char* display = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, display);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw StartupError(std::string("no display: ") + SDL_GetError());
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

std::optional<Key> keyOf(const SDL_Keysym& key) {
    if ((key.mod & KMOD_CTRL) != 0) {
        // By place as well as by letter, so that they work on a Thai layout.
        const auto is = [&](SDL_Keycode letter, SDL_Scancode place) {
            // A symbol above 'z' means that the layout gives no Latin letter there, so the place
            // decides. On a French layout the key at place A gives 'q', which is not above 'z', so
            // Ctrl with it is not taken for SelectAll.
            return key.sym == letter || (key.sym > SDLK_z && key.scancode == place);
        };
        if (is(SDLK_a, SDL_SCANCODE_A)) return Key::SelectAll;
        if (is(SDLK_c, SDL_SCANCODE_C)) return Key::Copy;
        if (is(SDLK_x, SDL_SCANCODE_X)) return Key::Cut;
        if (is(SDLK_v, SDL_SCANCODE_V)) return Key::Paste;
    }
    // Ctrl with any other key gets here too, so Ctrl+Left is still Left.
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

class SdlWindow final : public Window {
public:
    SdlWindow(const std::string& title, PixelSize size)
        : window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        if (!window_) throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
        canvas_ = makeWindowCanvas(window_.get());
        // SDL 2 can start with text input on, so it is turned off until setTextInput is given an
        // area.
        SDL_StopTextInput();
    }

    Canvas& canvas() override { return *canvas_; }

    std::optional<Input> nextInput(Millis timeout) override {
        SDL_Event event;
        // Only the wait for the first event can block. If that event means nothing here, the loop
        // goes on with what is already queued and then gives up, so a call may return nothing well
        // before the timeout. A timeout of 0 or less just polls.
        bool found =
            timeout > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(timeout)) : SDL_PollEvent(&event);
        for (; found; found = SDL_PollEvent(&event)) {
            if (auto input = translate(event)) return input;
        }
        return std::nullopt;
    }

    void setTextInput(std::optional<PixelRect> area) override {
        if (!area) return SDL_StopTextInput();
        // SDL takes the area in points: at a density of 2, a field 300 pixels wide is passed as
        // 150.
        const auto points = [density = density()](int pixels) { return static_cast<int>(pixels / density); };
        const SDL_Rect rect{points(area->x), points(area->y), points(area->width), points(area->height)};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }

    // SDL's copy has to be freed with SDL_free. The handle does so at the end of the statement,
    // once the returned string has been made.
    std::string clipboard() override { return Handle<char, SDL_free>(SDL_GetClipboardText()).get(); }
    void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    /// Pixels per point of the desktop.
    double density() const {
        int points = 0;
        int pixels = 0;
        SDL_GetWindowSize(window_.get(), &points, nullptr);
        SDL_GetWindowSizeInPixels(window_.get(), &pixels, nullptr);
        // A size of 0 gives no usable ratio, so 1 stands in. A window 800 points and 1600 pixels
        // wide gives 2, and the mouse at (100, 50) then becomes (200, 100).
        return points > 0 && pixels > 0 ? static_cast<double>(pixels) / points : 1;
    }

    Input mouse(Phase phase, int x, int y) const {
        return PointerInput{phase, kMouseId, Point{x, y} * density()};
    }

    Input finger(Phase phase, const SDL_TouchFingerEvent& touch) const {
        // Touch positions run from 0 to 1, so 0.5 on a canvas 1600 pixels wide becomes 800.
        const auto [width, height] = canvas_->size();
        return PointerInput{
            phase, static_cast<int>(touch.fingerId & 0xffffff), {touch.x * width, touch.y * height}};
    }

    std::optional<Input> translate(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return mouse(event.button.state == SDL_PRESSED ? Phase::Began : Phase::Ended, event.button.x,
                             event.button.y);
            case SDL_MOUSEMOTION:
                // Movement counts only as a drag, with the left button held.
                if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
                return mouse(Phase::Moved, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL:
                return WheelInput{Point{event.wheel.mouseX, event.wheel.mouseY} * density(),
                                  event.wheel.preciseY};
            case SDL_FINGERDOWN: return finger(Phase::Began, event.tfinger);
            case SDL_FINGERMOTION: return finger(Phase::Moved, event.tfinger);
            case SDL_FINGERUP: return finger(Phase::Ended, event.tfinger);
            case SDL_KEYDOWN: return translate(event.key);
            case SDL_TEXTINPUT: return TextInput{event.text.text};
            // The flag marks text that an input method is still composing.
            case SDL_TEXTEDITING: return TextInput{event.edit.text, true};
            case SDL_WINDOWEVENT: return translate(event.window);
            case SDL_RENDER_TARGETS_RESET: return Notice::Redraw;
            case SDL_APP_DIDENTERBACKGROUND: return Notice::Suspend;
            case SDL_APP_DIDENTERFOREGROUND: return Notice::Resume;
            case SDL_APP_LOWMEMORY: return Notice::LowMemory;
            case SDL_QUIT: return Notice::Quit;
            default: return std::nullopt;
        }
    }

    static std::optional<Input> translate(const SDL_KeyboardEvent& event) {
        const auto key = keyOf(event.keysym);
        // A held Back or Enter acts once, while the other keys repeat, so a held Backspace goes on
        // deleting.
        if (!key || (event.repeat != 0 && (key == Key::Back || key == Key::Enter))) return std::nullopt;
        return KeyInput{*key, (event.keysym.mod & KMOD_SHIFT) != 0};
    }

    static std::optional<Input> translate(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return Notice::Suspend;
            case SDL_WINDOWEVENT_RESTORED:
            // A minimized window can come back maximized, so both end the suspension.
            case SDL_WINDOWEVENT_MAXIMIZED: return Notice::Resume;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: return Notice::Redraw;
            default: return std::nullopt;
        }
    }

    // Members are destroyed from last to first: the canvas before its window, and the window
    // before video shuts down. Keep this order.
    VideoSystem video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace

std::unique_ptr<Window> makeSdlWindow(const std::string& title, PixelSize size) {
    return std::make_unique<SdlWindow>(title, size);
}

}  // namespace kingdoms::platform
