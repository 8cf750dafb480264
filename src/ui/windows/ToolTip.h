#pragma once

#include <optional>
#include <string>

#include "ui/windows/WindowBase.h"

namespace kingdoms {

/// The text that a long press shows beside the finger.
class ToolTip : public WindowBase {
public:
    ToolTip(Client& of, std::string text) : WindowBase(of), tipText(std::move(text)) {}

    void open(Point finger);
    /// Once only.
    void close();

    const std::string tipText;
    /// Its top-left corner, when it is not to follow the finger.
    std::optional<Point> offset;
};

}  // namespace kingdoms
