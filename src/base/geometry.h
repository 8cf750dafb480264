/*
 * Plain value types for positions, extents and rectangles, usable in constant expressions.
 * Constructors take Units, so callers can brace integers and doubles alike, while the fields are
 * stored as double. A rectangle keeps its corner and extent and derives its far edges; x grows to
 * the right and y downwards. The combining methods return new rectangles and leave their operands
 * alone.
 */
#pragma once

#include <algorithm>
#include <type_traits>

namespace kingdoms {

/// A length in content units. Unlike a plain double, braces accept any kind of number for it.
class Units {
public:
    constexpr Units() = default;
    // Braces reject a narrowing conversion from an int variable to double; this template does the
    // cast explicitly instead.
    template <class Number>
    constexpr Units(Number number) requires std::is_arithmetic_v<Number>
        : value_(static_cast<double>(number)) {}

    constexpr operator double() const { return value_; }

private:
    double value_ = 0;
};

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Units atX, Units atY) : x(atX), y(atY) {}

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Units across, Units down) : width(across), height(down) {}

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Units left, Units top, Units across, Units down)
        : x(left), y(top), width(across), height(down) {}
    constexpr Rect(Point corner, Size extent) : Rect(corner.x, corner.y, extent.width, extent.height) {}

    // The points may be any two opposite corners: (5, 1) and (2, 4) give x 2, y 1, width 3, height
    // 3.
    static constexpr Rect between(Point a, Point b) {
        const Point corner{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {corner.x, corner.y, std::max(a.x, b.x) - corner.x, std::max(a.y, b.y) - corner.y};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    // Written as a negation so that a NaN extent counts as empty too.
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }

    // A negative margin shrinks the rectangle and can turn its extent negative: width 10 with
    // margin -6 gives -2, which isEmpty reports.
    constexpr Rect inflated(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    // An empty operand still counts with its corner: a default Rect united with {10, 10, 5, 5}
    // gives {0, 0, 15, 15}.
    constexpr Rect united(const Rect& other) const {
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    /// Empty when the two do not overlap.
    constexpr Rect intersected(const Rect& other) const {
        const Point corner{std::max(x, other.x), std::max(y, other.y)};
        // Without the clamp, separate rectangles would get a negative extent. {0, 0, 10, 10} and
        // {5, 5, 10, 10} give {5, 5, 5, 5}; rectangles that merely touch give a zero extent.
        return {corner.x, corner.y, std::max(0.0, std::min(right(), other.right()) - corner.x),
                std::max(0.0, std::min(bottom(), other.bottom()) - corner.y)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace kingdoms
