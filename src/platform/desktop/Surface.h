#pragma once

#include <memory>

#include "base/Color.h"
#include "platform/Bitmap.h"

struct _cairo;          // NOLINT(bugprone-reserved-identifier): Cairo's own names
struct _cairo_surface;  // NOLINT(bugprone-reserved-identifier)

namespace kingdoms::platform {

/// A Cairo image with a context to draw on it, and the way to and from a Bitmap.
class Surface {
public:
    explicit Surface(PixelSize size);
    /// Copies `size` pixels, not premultiplied, from rows `stride` pixels apart.
    Surface(const std::uint32_t* pixels, PixelSize size, int stride);
    explicit Surface(const Bitmap& bitmap)
        : Surface(bitmap.pixels.data(), {bitmap.width, bitmap.height}, bitmap.width) {}

    PixelSize size() const { return size_; }
    _cairo_surface* image() const { return image_.get(); }
    _cairo* context() const { return context_.get(); }
    void setColor(Color color) const;
    Bitmap toBitmap() const;

private:
    PixelSize size_;
    std::shared_ptr<_cairo_surface> image_;
    std::shared_ptr<_cairo> context_;
};

}  // namespace kingdoms::platform
