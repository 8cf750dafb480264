#pragma once

#include "platform/Window.h"

namespace kingdoms::platform {

/// Throws StartupError when there is no display.
std::unique_ptr<Window> makeSdlWindow(const std::string& title, PixelSize size);

}  // namespace kingdoms::platform
