"""Gradients and patterns, to be used wherever a fill or stroke colour goes.

A gradient stop is a colour, (colour, opacity) or (position, colour, opacity). Stops without a position are
spread evenly. Gradients span the shape that they fill.
"""

from kit.palette import GOLD, INK, darker, lighter, mix
from kit.svg import (
    circle,
    clip,
    define,
    element,
    group,
    join,
    line,
    path,
    place,
    polar,
    rect,
    spread,
    symmetric,
)


def _stops(stops):
    for position, stop in zip(spread(0, 1, len(stops)), stops):
        if isinstance(stop, str):
            stop = (stop, 1)
        offset, colour, opacity = stop if len(stop) == 3 else (position, *stop)
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)


def linear(*stops, angle=180):
    """A gradient that runs towards `angle`: 180 is downwards, 90 rightwards, 135 down and right."""
    x, y = polar(0.5, angle)
    return define("linearGradient", _stops(stops), x1=0.5 - x, y1=0.5 - y, x2=0.5 + x, y2=0.5 + y)


def radial(*stops, x=0.5, y=0.5, radius=0.5):
    """A gradient from a centre outwards, all in fractions of the shape."""
    return define("radialGradient", _stops(stops), cx=x, cy=y, r=radius)


def lit(colour, contrast=0.35, angle=155):
    """A matt surface lit from the top left."""
    return linear(lighter(colour, contrast), colour, darker(colour, contrast * 1.2), angle=angle)


def ball(colour):
    """A sphere, gem or dome."""
    stops = lighter(colour, 0.8), lighter(colour, 0.15), darker(colour, 0.25), darker(colour, 0.6)
    return radial(*stops, x=0.36, y=0.3, radius=0.78)


def tube(colour, angle=90):
    """An upright cylinder; with angle 180 a lying one."""
    stops = darker(colour, 0.2), lighter(colour, 0.5), colour, darker(colour, 0.3), darker(colour, 0.55)
    return linear(*stops, angle=angle)


def metal(colour=GOLD, angle=165):
    """Polished metal, with a bright edge, a dark band and a reflection."""
    deep = mix(colour, INK, 0.45)
    stops = (0, lighter(colour, 0.85), 1), (0.3, lighter(colour, 0.25), 1), (0.55, mix(colour, deep, 0.55), 1)
    return linear(*stops, (0.75, lighter(colour, 0.1), 1), (1, deep, 1), angle=angle)


def fade(colour, start=1, end=0, angle=180):
    """One colour whose opacity runs from start to end."""
    return linear((colour, start), (colour, end), angle=angle)


def halo(colour, opacity=1):
    """A soft spot of colour: a cheap glow or ground shadow when it fills an ellipse."""
    return radial(
        (0, colour, opacity), (0.45, colour, opacity * 0.55), (0.75, colour, opacity * 0.16), (1, colour, 0)
    )


def pattern(width, height, tile):
    """The tile repeated without end."""
    return define("pattern", tile, width=width, height=height, patternUnits="userSpaceOnUse")


def bricks(colour, width=8, height=4):
    """Masonry joints, to lay over a wall of this colour."""
    joints = f"M0 0H{width}M0 {height}H{width}M0 {2 * height}H{width}M{width / 4} 0v{height}"
    joints += f"M{width * 3 / 4} {height}v{height}"
    tile = rect(width / 4, 0, width * 0.75, height, lighter(colour, 0.5), opacity=0.16)
    return pattern(width, 2 * height, tile + line(joints, darker(colour, 0.55), height / 9, opacity=0.5))


def scales(colour, size=6):
    """Overlapping plates of armour or a dragon's hide."""
    plate = circle(
        0,
        0,
        size * 0.55,
        linear(darker(colour, 0.6), darker(colour, 0.3), lighter(colour, 0.45)),
        stroke=darker(colour, 0.7),
        stroke_width=size / 14,
    )
    spots = (0, 1), (1, 1), (0.5, 0.5), (0, 0), (1, 0)
    return pattern(size, size, join(place(plate, x * size, y * size) for x, y in spots))


def waves(colour, size=24, opacity=0.1):
    """The fan-shaped wave pattern of brocade, in faint lines."""
    fan = join(line(f"M{-r} 0A{r} {r} 0 0 1 {r} 0", colour, size / 26) for r in spread(size / 2, size / 8, 4))
    scallop = symmetric(f"M0 {-size * 0.52} Q{size / 2} {-size / 2} {size / 2} 0 Q0 0 0 {size / 2}")
    spots = (0.5, 0.5), (0, 1), (1, 1), (0, 0), (1, 0)
    tile = join(place(clip(fan, path(scallop)), x * size, y * size) for x, y in spots)
    return pattern(size, size, group(tile, opacity=opacity))
