"""Arrows and marks, 100 across about the origin. Finish one with `panels.icon` or `panels.medallion`."""

from kit.paint import linear, metal
from kit.palette import CREAM, GOLD, INK, RED, SILVER, WOOD, darker, lighter, mix
from kit.svg import around, circle, ellipse, join, line, path, place, polar, polygon, star, symmetric

_IVORY = "#ffe9a8"


def _face(colour):
    return linear(lighter(colour, 0.7), colour, mix(colour, INK, 0.3))


def tick(colour=_IVORY):
    """Yes, done."""
    return path("M-44 4L-29 -11L-12 8L30 -38L45 -24L-12 40Z", _face(colour))


def cross(colour=_IVORY):
    """No, close."""
    return path(
        "M0 -14L24 -38L38 -24L14 0L38 24L24 38L0 14L-24 38L-38 24L-14 0L-38 -24L-24 -38Z", _face(colour)
    )


def plus(colour=_IVORY):
    """Add."""
    return path("M-11 -40H11V-11H40V11H11V40H-11V11H-40V-11H-11Z", _face(colour))


def arrow(colour=_IVORY, rotate=0):
    """A broad arrow pointing up, or turned clockwise."""
    return place(path(symmetric("M0 -44L40 2L17 2L17 40L0 40"), _face(colour)), rotate=rotate)


def triangle(colour=_IVORY):
    """Next, play."""
    return path("M-24 -38L40 0L-24 38Q-14 0 -24 -38Z", _face(colour))


def fast_forward(colour=_IVORY):
    """Speed up."""
    return path("M-38 -32L2 -4V-32L48 0L2 32V4L-38 32Z", _face(colour))


def go_back(colour=_IVORY):
    """Return."""
    return path("M-48 -12L-10 -44V-24Q46 -26 46 14Q44 40 8 42Q28 32 24 16Q20 0 -10 1V21Z", _face(colour))


def refresh(colour=_IVORY):
    """Two arrows chasing each other."""
    return around(
        path("M-41 -6Q-34 -44 4 -42Q18 -41 27 -32L38 -43L42 -4L4 -9L15 -20Q-14 -38 -24 -6Z", _face(colour)), 2
    )


def question(colour=_IVORY):
    """Help."""
    return line("M-19 -19Q-18 -36 1 -36Q20 -35 20 -19Q19 -9 7 -3Q0 1 0 10", _face(colour), 15) + circle(
        0, 34, 9, _face(colour)
    )


def exclamation(colour=_IVORY):
    """Attention."""
    return path(symmetric("M0 -42Q13 -42 12 -32L7 12L0 14"), _face(colour)) + circle(0, 32, 10, _face(colour))


def forbidden(colour=RED):
    """A struck-through ring."""
    return line("M-28 -28L28 28", _face(colour), 11) + circle(0, 0, 41, stroke=_face(colour), stroke_width=11)


def five_star(colour=GOLD):
    """A faceted star."""
    facets = around(polygon([(0, 0), (0, -50), polar(23, 36)], darker(colour, 0.5), opacity=0.35), 5)
    return place(polygon(star(5, 50, 23), _face(lighter(colour, 0.15))) + facets, y=4)


def note(colour=_IVORY):
    """Music."""
    stems = path("M-20 26V-32L36 -44V16H27V-22L-11 -14V26Z", _face(colour))
    return stems + ellipse(-26, 27, 15, 12, _face(colour)) + ellipse(21, 17, 15, 12, _face(colour))


def loudspeaker(colour=_IVORY):
    """Sound."""
    return path("M-44 -15H-26L2 -38V38L-26 15H-44Z", _face(colour)) + line(
        "M16 -16Q27 0 16 16M29 -31Q52 0 29 31", colour, 8
    )


def cog(colour=SILVER):
    """Settings."""
    return around(path("M-11 -30L-8 -46H8L11 -30Z", colour), 8) + circle(
        0, 0, 24, stroke=metal(colour), stroke_width=22
    )


def speech(colour=CREAM):
    """Chat."""
    bubble = path(
        "M-46 -8Q-46 -38 0 -38Q46 -38 46 -8Q46 22 -4 22L-30 42L-24 19Q-46 12 -46 -8Z", _face(colour)
    )
    return bubble + join(circle(x, -8, 6, WOOD) for x in (-21, 0, 21))
