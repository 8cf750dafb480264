/*
 * Wraps a Cairo image and converts pixels on the way in and out. Bitmaps hold plain colour
 * channels while Cairo's ARGB32 wants them multiplied by alpha, so the pixel constructor
 * premultiplies and toBitmap undoes it. Copies of a Surface share one image and context.
 */
#include "platform/desktop/Surface.h"

#include <cairo.h>

#include <algorithm>

namespace kingdoms::platform {
namespace {

constexpr int kLargestSide = 16384;

template <class Change>
std::uint32_t mapChannels(std::uint32_t pixel, Change change) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    // Also keeps unpremultiply from dividing by zero.
    if (alpha == 0) return 0;
    return alpha << 24 | change(pixel >> 16 & 255, alpha) << 16 | change(pixel >> 8 & 255, alpha) << 8 |
           change(pixel & 255, alpha);
}

std::uint32_t premultiply(std::uint32_t pixel) {
    // Channel 200 at alpha 128 gives 25727 / 255 = 100. Going back gives 25564 / 128 = 199, so a
    // round trip can lose a little.
    return mapChannels(
        pixel, [](std::uint32_t channel, std::uint32_t alpha) { return (channel * alpha + 127) / 255; });
}

std::uint32_t unpremultiply(std::uint32_t pixel) {
    return mapChannels(pixel, [](std::uint32_t channel, std::uint32_t alpha) {
        // A channel above its alpha would pass 255 and spill into its neighbour.
        return std::min(255U, (channel * 255 + alpha / 2) / alpha);
    });
}

std::uint32_t* pixelsOf(cairo_surface_t* image) {
    // Cairo may hold drawing back until it is flushed. The data is null for a failed image, which
    // callers check.
    cairo_surface_flush(image);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image));
}

}  // namespace

Surface::Surface(PixelSize size)
    : size_{std::clamp(size.width, 0, kLargestSide), std::clamp(size.height, 0, kLargestSide)},
      image_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size_.width, size_.height),
             cairo_surface_destroy),
      context_(cairo_create(image_.get()), cairo_destroy) {}

Surface::Surface(const std::uint32_t* pixels, PixelSize size, int stride) : Surface(size) {
    std::uint32_t* target = pixelsOf(image());
    for (int row = 0; target && row < size_.height; ++row, pixels += stride) {
        // ARGB32 rows have no padding, so target simply runs on, while the source moves by stride.
        target = std::transform(pixels, pixels + size_.width, target, premultiply);
    }
    // Cairo has to be told of pixels written without it.
    cairo_surface_mark_dirty(image());
}

void Surface::setColor(Color color) const {
    cairo_set_source_rgba(context(), color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
}

Bitmap Surface::toBitmap() const {
    const std::uint32_t* pixels = pixelsOf(image());
    if (!pixels) return {};
    Bitmap bitmap{size_.width, size_.height};
    bitmap.pixels.resize(static_cast<std::size_t>(size_.width) * size_.height);
    std::transform(pixels, pixels + bitmap.pixels.size(), bitmap.pixels.begin(), unpremultiply);
    return bitmap;
}

}  // namespace kingdoms::platform
