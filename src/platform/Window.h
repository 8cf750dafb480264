#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/Clock.h"
#include "base/geometry.h"
#include "platform/Canvas.h"

namespace kingdoms {

enum class Phase { Began, Moved, Ended, Cancelled };

namespace platform {

/// A finger or the mouse with its button down. Positions are canvas pixels.
struct PointerInput {
    Phase phase = Phase::Began;
    int id = 0;
    Point position;
};

struct WheelInput {
    Point position;
    /// Positive when rolled away from the player.
    double notches = 0;
};

enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste };

struct KeyInput {
    Key key = Key::Back;
    bool shift = false;
};

struct TextInput {
    std::string text;
    /// An input method's draft, which later input replaces.
    bool composing = false;
};

enum class Notice { Quit, Suspend, Resume, LowMemory, Redraw };

using Input = std::variant<PointerInput, WheelInput, KeyInput, TextInput, Notice>;

class Window {
public:
    virtual ~Window() = default;

    virtual Canvas& canvas() = 0;
    /// The next input, waiting up to `timeout` for it.
    virtual std::optional<Input> nextInput(Millis timeout) = 0;
    /// Opens the keyboard or input method for a field at `area`; nothing closes it.
    virtual void setTextInput(std::optional<PixelRect> area) = 0;
    virtual std::string clipboard() = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

}  // namespace platform
}  // namespace kingdoms
