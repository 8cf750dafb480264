/*
 * Paints a rectangle in one of two ways. Rounded ones are drawn pixel by pixel into a bitmap and
 * kept as a texture, which is reused until the fill, the size or the painter's scale changes.
 * Square ones, and rounded ones too large for a bitmap, are made of plain fills, with up to four
 * bars for the stroke.
 */
#include "engine/Shape.h"

#include <cmath>

#include "engine/Painter.h"

namespace kingdoms {
namespace {

constexpr double kLargestRoundedSide = 8192;

/// Signed distance from the outline of a rounded rectangle about the origin; negative inside.
double distanceToOutline(Point point, Point halfSize, double radius) {
    // How far the point lies past the centre of the nearest corner's arc. With a half size of 50
    // by 50 and a radius of 10, the point (47, 48) gives (7, 8), about 10.63 from that centre and
    // so 0.63 outside.
    const Point beyond{std::abs(point.x) - halfSize.x + radius, std::abs(point.y) - halfSize.y + radius};
    if (beyond.x > 0 && beyond.y > 0) return std::hypot(beyond.x, beyond.y) - radius;
    return std::max(beyond.x, beyond.y) - radius;
}

/// The stroke over the fill, each with the share of the pixel that it covers.
std::uint32_t blend(Color fill, double fillShare, Color stroke, double strokeShare) {
    const double over = stroke.alpha / 255.0 * strokeShare;
    // The fill shows only through what the stroke leaves open: under an opaque stroke that covers
    // half the pixel, an opaque fill adds the other 0.5.
    const double under = fill.alpha / 255.0 * fillShare * (1 - over);
    // Also keeps mix() from dividing by zero.
    if (over + under <= 0) return 0;
    const auto channel = [](double level) { return static_cast<std::uint32_t>(std::lround(level)); };
    const auto mix = [&](int a, int b) { return channel((a * over + b * under) / (over + under)); };
    // The colour channels are divided by the total opacity, so they are not premultiplied by
    // alpha.
    return channel((over + under) * 255) << 24 | mix(stroke.red, fill.red) << 16 |
           mix(stroke.green, fill.green) << 8 | mix(stroke.blue, fill.blue);
}

platform::Bitmap drawRounded(platform::PixelSize outer, const ShapeStyle& style, double scale) {
    const double halfStroke = style.strokeWidth * scale / 2;
    const Point center{outer.width / 2.0, outer.height / 2.0};
    // The stroke is centred on the outline, which therefore runs half a stroke inside the bitmap's
    // border.
    const Point halfSize = center - Point{halfStroke, halfStroke};
    // A radius beyond half the shorter side would leave no room for the arcs, so it is capped
    // there.
    const double radius = std::min({style.cornerRadius * scale, halfSize.x, halfSize.y});
    // Smooths the edge over one pixel: a pixel centred on the outline is half covered, and one
    // half a pixel further in is covered fully.
    const auto cover = [](double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); };

    platform::Bitmap bitmap{outer.width, outer.height};
    for (int y = 0; y < outer.height; ++y) {
        for (int x = 0; x < outer.width; ++x) {
            const double distance = distanceToOutline(Point{x + 0.5, y + 0.5} - center, halfSize, radius);
            // The shape grown by half a stroke minus the shape shrunk by as much leaves the band
            // of the stroke, and nothing when the width is 0.
            const double strokeShare = cover(distance - halfStroke) - cover(distance + halfStroke);
            bitmap.pixels.push_back(blend(style.fill, cover(distance), style.stroke, strokeShare));
        }
    }
    return bitmap;
}

}  // namespace

Shape::Shape(Stage& stage, Size size, const ShapeStyle& style) : Node(stage), style_(style) {
    // Goes through the setter so that negative sizes become 0 here as well.
    Shape::setSize(size);
}

void Shape::setFill(Color fill) {
    style_.fill = fill;
    // The fill is part of the texture's pixels, so the texture has to be drawn anew.
    rounded_.reset();
    invalidate();
}

void Shape::setSize(Size size) {
    size_ = {std::max(0.0, size.width), std::max(0.0, size.height)};
    rounded_.reset();
    invalidate();
}

void Shape::paint(Painter& painter) {
    const double thickness = style_.strokeWidth;
    const Rect outer = localBounds().inflated(thickness / 2);
    if (!painter.sees(outer)) return;

    const double scale = painter.scale();
    if (style_.cornerRadius > 0 && std::max(outer.width, outer.height) * scale < kLargestRoundedSide) {
        const platform::PixelSize pixels{static_cast<int>(std::lround(outer.width * scale)),
                                         static_cast<int>(std::lround(outer.height * scale))};
        // The texture matches the screen pixel for pixel at one scale only, so a shape whose scale
        // is being animated is drawn anew on each frame.
        if (!rounded_ || roundedScale_ != scale)
            rounded_ = painter.canvas().upload(drawRounded(pixels, style_, scale));
        roundedScale_ = scale;
        if (rounded_) painter.draw(rounded_, {0, 0, pixels.width, pixels.height}, outer);
        return;
    }

    painter.fill(localBounds(), style_.fill);
    if (thickness <= 0) return;
    // The side bars stop short of the top and bottom ones, since a translucent stroke would look
    // darker where they overlapped. A height of 100 with a stroke of 4 has an outer height of 104
    // and sides of 96.
    const double side = outer.height - 2 * thickness;
    painter.fill({outer.x, outer.y, outer.width, thickness}, style_.stroke);
    painter.fill({outer.x, outer.bottom() - thickness, outer.width, thickness}, style_.stroke);
    painter.fill({outer.x, outer.y + thickness, thickness, side}, style_.stroke);
    painter.fill({outer.right() - thickness, outer.y + thickness, thickness, side}, style_.stroke);
}

}  // namespace kingdoms
