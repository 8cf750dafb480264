#pragma once

#include <memory>
#include <span>

#include "base/Color.h"
#include "platform/Bitmap.h"

namespace kingdoms::platform {

/// A bitmap that a canvas holds ready for drawing. It must not outlive that canvas.
class Texture {
public:
    virtual ~Texture() = default;
};

/// One rectangle of a frame, in pixels: part of a texture, or a plain fill when there is none.
struct DrawCall {
    std::shared_ptr<Texture> texture;
    PixelRect source;
    PixelRect target;
    PixelRect clip;
    /// The fill, or what the texture is multiplied by.
    Color color = kWhite;
    /// Degrees clockwise about the target's centre, applied after mirroring.
    double angle = 0;
    bool mirrorX = false;
    bool mirrorY = false;

    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

/// A texture made before its pixels are known. They are written into `pixels`, rows `pitch` pixels apart,
/// from any thread, until `Canvas::finish` readies it for drawing.
struct BlankTexture {
    std::shared_ptr<Texture> texture;
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
};

/// Where frames go: a window or, in tests, memory.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual PixelSize size() const = 0;
    /// Null when the bitmap is empty or too large for the device.
    virtual std::shared_ptr<Texture> upload(const Bitmap& bitmap) = 0;
    /// A texture whose pixels are written in place, which spares a copy. Without a texture when the
    /// canvas cannot make one so.
    virtual BlankTexture makeBlank(PixelSize /*size*/, bool /*opaque*/) { return {}; }
    /// Once for each blank that was made, whether its pixels were all written or not.
    virtual void finish(const BlankTexture& /*blank*/) {}
    /// Shows these calls, back to front, over black. A frame like the last one costs nothing.
    virtual void show(std::span<const DrawCall> frame) = 0;
    /// Forgets the last frame and all that was prepared for it; the next one is drawn whole.
    virtual void reset() = 0;
    /// The pixels of the last frame.
    virtual Bitmap capture() = 0;
};

std::unique_ptr<Canvas> makeMemoryCanvas(PixelSize size);

}  // namespace kingdoms::platform
