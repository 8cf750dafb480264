#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/windows/WindowBase.h"

namespace kingdoms {

struct WindowOptions {
    /// The picture that the content is laid out over.
    std::string bg;
    /// The content's top-left corner on the screen; centred unless given.
    std::optional<Point> offset;
    bool closeWhenClickInside = false;
    bool closeWhenClickOuside = true;
    /// Darkens what lies behind.
    bool blackBackGround = false;
    /// Whether the screen is kept from taking touches.
    bool modal = true;
};

/// A picture with content over it and a mask around it. A subclass passes its options to the
/// constructor and lays itself out in init(). Native widgets beneath it are hidden while it is open.
class SimpleWindow : public WindowBase {
public:
    /// Without an `offset`, the content's top-left corner goes to `at`.
    void open(std::optional<Point> at = {});
    /// Fades out, then calls removeSelf() and the close handler, each once.
    void close();
    void setCloseHandler(const Owner* owner, Action closeHandler) {
        closeHandler_ = {owner, std::move(closeHandler)};
    }

protected:
    SimpleWindow(Client& of, WindowOptions options) : WindowBase(of), options_(std::move(options)) {}

    virtual void init() = 0;
    /// Called at the end of the fade, while `ui` still stands. The default only reminds, in the log, that
    /// a window has something of its own to clear.
    virtual void removeSelf();
    /// Makes an input this window's: it goes with the window.
    void addTextInput(TextInput* input);
    Image* bg() const { return bg_; }

private:
    void initGraphics();
    void hideNativeWidgets();
    void showNativeWidgets();
    TouchHandler closeIf(bool wanted);

    WindowOptions options_;
    Image* bg_ = nullptr;
    Weak<TextInput> inputObj_;
    /// The web view and the fields of other windows, which would float above this one.
    std::vector<Weak<Node>> hidden_;
    OwnedAction closeHandler_;
};

}  // namespace kingdoms
