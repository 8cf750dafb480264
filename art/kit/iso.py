"""Solids in three-quarter view, lit from the left. Draw them back to front.

x runs right and towards the viewer, y left and towards the viewer, z up. A solid is placed by the centre of
its base. Its front (+y) is sunlit and its side (+x) is in shade.
"""

from kit.paint import linear, tube
from kit.palette import STONE, STRAW, darker, lighter
from kit.svg import ellipse, group, join, line, path, place, polar, polygon, rect, spread

X_AXIS = (0.91, 0.34)
Y_AXIS = (-0.70, 0.44)


def project(x, y, z=0):
    """Where a point of the model lies in the drawing."""
    return x * X_AXIS[0] + y * Y_AXIS[0], x * X_AXIS[1] + y * Y_AXIS[1] - z


def at(drawing, x, y, z=0, scale=1):
    """Stands a drawing (a solid, a tree, a figure) at a point of the model."""
    return place(drawing, *project(x, y, z), scale)


def facet(points, fill="none", **style):
    """A flat shape through (x, y, z) points."""
    return polygon([project(*point) for point in points], fill, **style)


def beam(points, colour, width=1, **style):
    """A line through (x, y, z) points."""
    return line([project(*point) for point in points], colour, width, **style)


def _on_plane(drawing, across, down, origin):
    numbers = " ".join(f"{number:.3f}" for number in (*across, *down, *project(*origin)))
    return group(drawing, transform=f"matrix({numbers})")


def on_ground(drawing, x=0, y=0, z=0):
    """Lays a flat drawing on the ground, or on a floor at height z."""
    return _on_plane(drawing, X_AXIS, Y_AXIS, (x, y, z))


def on_front(drawing, x=0, y=0, z=0):
    """Paints a flat drawing on a front wall, its origin at the given point."""
    return _on_plane(drawing, X_AXIS, (0, 1), (x, y, z))


def on_side(drawing, x=0, y=0, z=0):
    """Paints a flat drawing on a side wall, its origin at the given point."""
    return _on_plane(drawing, (-Y_AXIS[0], -Y_AXIS[1]), (0, 1), (x, y, z))


def walls(width, depth, height, front, side):
    """The two visible walls of a box from flat drawings that have 0, 0 at their top left."""
    shaded = side + rect(0, 0, depth, height, "#1c1438", opacity=0.42)
    return on_front(front, -width / 2, depth / 2, height) + on_side(shaded, width / 2, depth / 2, height)


def box(width, depth, height, colour=STONE, overlay=None):
    """A block. `overlay` is a paint for its walls, such as `bricks(colour)`."""

    def wall(length):
        plain = rect(0, 0, length, height, linear(colour, darker(colour, 0.2)))
        return plain + (rect(0, 0, length, height, overlay) if overlay else "")

    top = rect(
        -width / 2,
        -depth / 2,
        width,
        depth,
        lighter(colour, 0.2),
        stroke=lighter(colour, 0.45),
        stroke_width=0.35,
    )
    return walls(width, depth, height, wall(width), wall(depth)) + on_ground(top, z=height)


def cylinder(radius, height, colour=STONE, top=None):
    """A drum, barrel, well or round tower."""
    flat = radius * 0.49
    body = path(f"M{-radius} {-height}V0A{radius} {flat} 0 0 0 {radius} 0V{-height}Z", tube(colour))
    return body + ellipse(
        0, -height, radius, flat, top or lighter(colour, 0.25), stroke=darker(colour), stroke_width=0.3
    )


def cone(radius, height, colour=STRAW):
    """A tent top, a haystack or a round roof."""
    flat = radius * 0.49
    slope = f"M0 {-height}Q{-radius * 0.35} {-height * 0.4} {-radius} 0A{radius} {flat} 0 0 0 {radius} 0"
    seams = join(
        line([(0, -height), (x, -y * 0.49)], darker(colour, 0.4), 0.3)
        for x, y in (polar(radius, angle) for angle in spread(125, 235, 5))
    )
    return path(slope + f"Q{radius * 0.35} {-height * 0.4} 0 {-height}Z", tube(colour)) + seams


def cast_shadow(width, depth, height, opacity=0.3):
    """The soft-edged shadow that a box throws to the right."""
    right, near, reach = width / 2, depth / 2, height * 0.75
    corners = (
        (-right, near),
        (right, near),
        (right + reach, near - reach * 0.35),
        (right + reach, -near - reach * 0.35),
        (-right, -near),
    )
    layers = (
        polygon(corners, "#101830", stroke="#101830", stroke_width=width, opacity=opacity / 3)
        for width in (1, 3, 5)
    )
    return on_ground(join(layers))
