#pragma once

#include <string>

#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// A scroll that unrolls around a short notice, holds, and rolls up. Any touch closes it.
class WindowTip : public SimpleWindow {
public:
    WindowTip(Client& of, std::string message);

private:
    void init() override;
    /// Takes the strip to that height with its top at `top`, and each cap to `capGap` from the middle.
    void roll(double height, double top, double capGap, Action onDone);
    void hold();
    void rollUp();

    std::string message_;
    Image* topCap_ = nullptr;
    Image* bottomCap_ = nullptr;
    Label* label_ = nullptr;
};

}  // namespace kingdoms
