/*
 * Works out which parts of a frame to repaint when its list of draw calls changes. damageBetween
 * compares two frames call by call, reachOf bounds the pixels of a call that differs, and add
 * folds the bounds into a short list.
 */
#include "platform/desktop/damage.h"

#include <algorithm>
#include <cmath>

namespace kingdoms::platform {
namespace {

constexpr std::size_t kMostRectangles = 12;

PixelRect unionOf(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

/// Keeps the rectangles apart, so that no pixel is drawn twice.
void add(std::vector<PixelRect>& damage, PixelRect area) {
    if (area.width == 0) return;
    for (auto other = damage.begin(); other != damage.end();) {
        // A full list forces a merge even without overlap. The grown area is checked again from
        // the start, as it may now touch rectangles already passed. At most 11 are left when the
        // loop ends, so the list never exceeds 12.
        if (damage.size() < kMostRectangles && intersection(area, *other).width == 0) {
            ++other;
        } else {
            area = unionOf(area, *other);
            damage.erase(other);
            other = damage.begin();
        }
    }
    damage.push_back(area);
}

}  // namespace

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int width = std::min(a.x + a.width, b.x + b.width) - left;
    const int height = std::min(a.y + a.height, b.y + b.height) - top;
    return width > 0 && height > 0 ? PixelRect{left, top, width, height} : PixelRect{};
}

PixelRect reachOf(const DrawCall& call) {
    PixelRect area = call.target;
    if (call.angle != 0) {
        // The diagonal is the widest that a turned rectangle gets. For 30 by 40 it is 50, so the
        // area becomes a square of 54 about the same centre, 12 further left and 7 further up.
        const int side = static_cast<int>(std::hypot(area.width, area.height)) + 4;
        area = {area.x + (area.width - side) / 2, area.y + (area.height - side) / 2, side, side};
    }
    return intersection(area, call.clip);
}

std::vector<PixelRect> damageBetween(std::span<const DrawCall> before, std::span<const DrawCall> after) {
    // Dropping the common tail keeps an insertion cheap: from A, B, C to A, X, B, C only X is left
    // to repaint. By index alone, B and C would count as changed too.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    std::vector<PixelRect> damage;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
        // The place a call has left needs repainting as much as its new one.
        if (i < before.size()) add(damage, reachOf(before[i]));
        if (i < after.size()) add(damage, reachOf(after[i]));
    }
    return damage;
}

}  // namespace kingdoms::platform
