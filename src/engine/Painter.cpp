/*
 * Maps areas from a node's own coordinates to whole pixels and appends draw calls to a list that
 * it does not own. The painter that paint() receives carries the transform, clip and opacity
 * gathered from the ancestors. drawChild() hands on a changed copy, so what a child clips or fades
 * never reaches its siblings, though both append to the same list.
 */
#include "engine/Painter.h"

#include <cmath>
#include <numbers>

#include "base/numbers.h"
#include "engine/Node.h"

namespace kingdoms {
namespace {

constexpr double kEpsilon = 1e-6;

int toPixel(double value) {
    constexpr double kFarAway = 1 << 24;
    // Halves round up. The epsilon takes 10.4999999 to 11, as 10.5 goes, so that rounding errors
    // do not part edges that should meet.
    return saturate<int>(std::floor(std::clamp(value, -kFarAway, kFarAway) + 0.5 + kEpsilon));
}

/// Rounds the edges, not the size, so that neighbours meet without a seam.
platform::PixelRect snap(const Rect& area) {
    // Edges at 10.4 and 20.6 become 10 and 21, so the width is 11, and a neighbour that begins at
    // 20.6 begins at 21.
    const int left = toPixel(area.x);
    const int top = toPixel(area.y);
    return {left, top, toPixel(area.right()) - left, toPixel(area.bottom()) - top};
}

double length(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

}  // namespace

Painter::Painter(platform::Canvas& canvas, std::vector<platform::DrawCall>& calls,
                 std::vector<Picture*>& unloaded, const Transform& toPixels, std::int64_t frame)
    : canvas_(canvas), calls_(calls), unloaded_(unloaded), frame_(frame), toPixels_(toPixels) {
    const platform::PixelSize size = canvas.size();
    clip_ = {0, 0, size.width, size.height};
}

double Painter::scale() const {
    return std::max(length(toPixels_.xAxis), length(toPixels_.yAxis));
}

bool Painter::sees(const Rect& area) const {
    return !toPixels_.map(area).intersected(clip_).isEmpty();
}

void Painter::drawChild(Node& node) const {
    if (!node.isVisible() || node.alpha() <= 0 || clip_.isEmpty()) return;
    Painter inner = *this;
    inner.toPixels_ = toPixels_ * node.toParent();
    inner.alpha_ *= node.alpha();
    node.paint(inner);
}

void Painter::clipTo(const Rect& area) {
    clip_ = clip_.intersected(toPixels_.map(area));
}

void Painter::draw(const std::shared_ptr<platform::Texture>& texture, const platform::PixelRect& source,
                   const Rect& area, Color tint) const {
    tint.alpha = static_cast<std::uint8_t>(std::lround(tint.alpha * alpha_));
    if (tint.alpha == 0 || !sees(area)) return;

    platform::DrawCall call{.texture = texture, .source = source, .clip = snap(clip_), .color = tint};
    const auto& [xAxis, yAxis, origin] = toPixels_;
    if (std::abs(xAxis.y) < kEpsilon && std::abs(yAxis.x) < kEpsilon) {
        call.target = snap(toPixels_.map(area));
        // A half turn ends up here too: both axes are negative, and mirroring both ways equals it.
        call.mirrorX = xAxis.x < 0;
        call.mirrorY = yAxis.y < 0;
    } else {
        // The target is the upright rectangle about the mapped centre, and the angle turns it. A
        // flip of either axis is expressed as the turn of the x axis plus a vertical mirror.
        const Point extent{area.width * length(xAxis), area.height * length(yAxis)};
        call.target = snap({toPixels_.map(area.center()) - extent * 0.5, {extent.x, extent.y}});
        call.angle = std::atan2(xAxis.y, xAxis.x) * 180 / std::numbers::pi;
        call.mirrorY = toPixels_.determinant() < 0;
    }
    if (call.target.width > 0 && call.target.height > 0) calls_.push_back(std::move(call));
}

}  // namespace kingdoms
