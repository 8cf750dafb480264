#pragma once

#include <span>
#include <vector>

#include "platform/Canvas.h"

namespace kingdoms::platform {

PixelRect intersection(const PixelRect& a, const PixelRect& b);

/// The pixels that a call may touch.
PixelRect reachOf(const DrawCall& call);

/// A few rectangles that hold every pixel in which two frames can differ.
std::vector<PixelRect> damageBetween(std::span<const DrawCall> before, std::span<const DrawCall> after);

}  // namespace kingdoms::platform
