"""Mines, standing on the origin and about 90 wide, and the tools that go with them."""

from kit import symbols
from kit.buildings import COTTAGE, FORT, barrel, crate, flag, hall, tower
from kit.effects import craggy, rough
from kit.figures import person, striking
from kit.paint import halo, linear, lit, metal
from kit.palette import BLACK, BLUE, EARTH, INK, IRON, ORANGE, SILVER, WHITE, WOOD, darker, lighter
from kit.svg import circle, ellipse, join, line, path, place, polygon, rect
from kit.trees import rock

CRAG = "#8c8c90"
# What a `rock` covers about its origin, its shadow included: left, top, right, bottom.
_ROCK = -9.5, -11.5, 14.2, 3.6


def pickaxe():
    """A symbol, 100 across about the origin."""
    head = path("M-46 -22Q0 -62 46 -22Q0 -40 -46 -22Z", metal(SILVER), stroke=INK, stroke_width=2)
    return place(rect(-5, -46, 10, 100, lit(WOOD), 4, stroke=INK, stroke_width=2) + head, rotate=35)


def _ore(x, y, size=1):
    shard = polygon(
        [(-3, 0), (-2.4, -6), (0, -9), (2.6, -5), (3, 0)], metal(SILVER), stroke=INK, stroke_width=0.4
    )
    shine = polygon([(-2.4, -6), (0, -9), (0, -1), (-1.6, -1)], WHITE, fill_opacity=0.7)
    crystal = shard + shine
    return place(place(crystal, -3, 0, 0.7, -30) + place(crystal, 3.5, 0, 0.8, 28) + crystal, x, y, size)


def _adit():
    """The timbered mouth of the shaft, and the rails that leave it."""
    sleepers = join(
        line([(-6 - step, 2 + step * 3), (6 - step * 0.2, 2 + step * 3)], WOOD, 1.3) for step in range(5)
    )
    rails = line("M-4 0L-9 16M4 0L4 16", darker(IRON, 0.3), 0.9)
    mouth = rect(-8, -17, 16, 17, linear(BLACK, darker(ORANGE, 0.65)))
    timbers = rect(-10.5, -18, 3, 18.5, lit(WOOD)) + rect(7.5, -18, 3, 18.5, lit(WOOD))
    lintel = rect(-13, -21, 26, 4, lit(lighter(WOOD, 0.15)), 1, stroke=INK, stroke_width=0.4)
    return sleepers + rails + mouth + timbers + lintel + circle(11, -13, 5, halo(ORANGE, 0.9))


def _cart():
    body = polygon([(-8, -9), (8, -9), (6, -2), (-6, -2)], lit(WOOD), stroke=INK, stroke_width=0.5)
    wheels = join(circle(x, -1, 2.3, IRON, stroke=INK, stroke_width=0.6) for x in (-4, 4))
    return _ore(-2, -8, 0.7) + _ore(3, -8, 0.6) + body + wheels


def _covered(rocks):
    """The area (x, y, width, height) that the rocks cover, each placed at x, y and scaled."""
    left, top, right, bottom = _ROCK
    xs, ys = [], []
    for *_, x, y, scale in rocks:
        across, down = scale if isinstance(scale, tuple) else (scale, scale)
        xs += [x + left * across, x + right * across]
        ys += [y + top * down, y + bottom * down]
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def mine(richness):
    """From 1, a bare shaft, to 5, a great work with a tower over it."""
    size = 2.7 + richness * 0.35
    veins = ((-20, -8), (17, -20), (-10, -29), (28, -2), (-31, 3))
    works = (
        place(barrel(), -18, 10),
        place(_cart(), -3, 16) + place(crate(5), 16, 10),
        place(person(BLUE, striking(0.2), "mallet", "straw"), -30, 14, 0.55),
        place(hall(18, 13, 9, COTTAGE), 31, 12, 0.75) + place(flag(20), -2, -38),
        place(tower(12, 12, 11, 2, FORT), -34, -4, 0.85) + place(symbols.ingot(SILVER), 14, 18, 0.16),
    )
    rocks = (
        (darker(CRAG, 0.1), 4, 4, -8, (size * 0.9, size * 0.95)),
        (CRAG, 2, -17, -1, size * 0.6),
        (CRAG, 3, 19, 0, size * 0.55),
        (CRAG, 5, 0, -2, size * 0.75),
    )
    outcrop = join(place(rock(colour, seed), x, y, scale) for colour, seed, x, y, scale in rocks)
    area = _covered(rocks)
    return join(
        ellipse(0, 4, 48, 20, halo(darker(EARTH, 0.3), 0.9)),
        craggy(rough(outcrop, 3, 7, richness, area), (7, 9), 0.6, richness, area),
        _adit(),
        [_ore(x, y, 0.8 + richness * 0.07) for x, y in veins[:richness]],
        works[:richness],
    )
