#pragma once

#include "base/geometry.h"

namespace kingdoms {

/// An affine map of the plane: where the two axes and the origin end up.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point map(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }

    /// The upright bounds of the mapped rectangle.
    constexpr Rect map(const Rect& r) const {
        return Rect::between(map(r.topLeft()), map(Point{r.right(), r.bottom()}))
            .united(Rect::between(map(Point{r.right(), r.y}), map(Point{r.x, r.bottom()})));
    }

    constexpr double determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    /// A map that flattens the plane has no inverse; it gives one that sends everything to (0, 0).
    constexpr Transform inverse() const {
        const double factor = determinant() == 0 ? 0 : 1 / determinant();
        Transform result{Point{yAxis.y, -xAxis.y} * factor, Point{-yAxis.x, xAxis.x} * factor, {}};
        result.origin = result.map(origin) * -1;
        return result;
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Transform linear{outer.xAxis, outer.yAxis, {}};
        return {linear.map(inner.xAxis), linear.map(inner.yAxis), outer.map(inner.origin)};
    }
};

}  // namespace kingdoms
