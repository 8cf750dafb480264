#pragma once

#include "platform/Canvas.h"

struct SDL_Window;

namespace kingdoms::platform {

/// Draws into a window, on the GPU where there is one. Throws StartupError when nothing can.
std::unique_ptr<Canvas> makeWindowCanvas(SDL_Window* window);

}  // namespace kingdoms::platform
