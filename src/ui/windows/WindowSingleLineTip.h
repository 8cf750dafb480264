#pragma once

#include <optional>
#include <string>

#include "ui/windows/WindowBase.h"

namespace kingdoms {

struct SingleLineTipOptions {
    /// The tip moves and goes with its parent; without one it lies over everything.
    Group* parent = nullptr;
    /// Of its bottom centre.
    Point offset = kContentCenter;
    std::string message;
    Color textColor = kWhite;
    std::optional<Color> shadowColor;
};

/// A one-line notice that rises into place, holds, and rises away. It takes no touches.
class WindowSingleLineTip : public WindowBase {
public:
    WindowSingleLineTip(Client& of, SingleLineTipOptions options)
        : WindowBase(of), options_(std::move(options)) {}

    void open();
    void close() { container->removeSelf(); }

private:
    SingleLineTipOptions options_;
};

}  // namespace kingdoms
