"""Trees, bushes and rocks, standing on the origin. They use no effects, so a picture can hold hundreds."""

import math
import random
import re
from functools import cache

from kit.paint import halo, linear, lit, tube
from kit.palette import LEAF, STONE, TEAL, WOOD, YELLOW, darker, lighter, mix
from kit.svg import (
    definition,
    ellipse,
    join,
    line,
    path,
    place,
    polar,
    polygon,
    rect,
    reusable,
    smooth,
    spread,
)


def _foliage(chance, x, y, radius, colour, flat=0.8):
    """A clump of leaves: dabs in four tones that crowd towards the light as they get brighter."""
    tones = (
        mix(darker(colour, 0.5), TEAL, 0.3),
        darker(colour, 0.2),
        lighter(colour, 0.1),
        mix(lighter(colour, 0.45), YELLOW, 0.15),
    )
    drawing = ellipse(x, y, radius * 0.9, radius * flat * 0.9, tones[0])
    for layer, tone in enumerate(tones):
        dabs = ""
        for _ in range(20 - layer * 2):
            dx, dy = polar(
                radius * (0.95 - layer * 0.15) * math.sqrt(chance.random()), chance.uniform(0, 360)
            )
            size = radius * chance.uniform(0.2, 0.32) * (1 - layer * 0.17)
            dabs += ellipse(
                x + dx - layer * radius * 0.1,
                y + (dy - layer * radius * 0.15) * flat,
                size,
                size * 0.72,
                tone,
            )
        drawing += dabs
    return drawing


def _ground_shadow(radius):
    return ellipse(radius * 0.45, 0, radius * 1.3, radius * 0.42, halo("#0c1820", 0.75))


@cache
def tree(colour=LEAF, seed=1):
    """A broad-leaved tree about 30 high. In PINK it is in blossom, in ORANGE in autumn."""
    chance = random.Random(seed)
    trunk = path("M-2 .5Q-.6 -6 -1.6 -11L-5 -16L0 -13L4 -17L1.4 -10Q1 -5 2.4 .5Z", tube(darker(WOOD, 0.25)))
    clumps = (1, -24, 6.5), (-6, -20, 6), (7, -18.5, 6), (-7.5, -14, 4.6), (1, -16, 6)
    crown = (
        _foliage(chance, x + chance.uniform(-1.5, 1.5), y + chance.uniform(-1.5, 1.5), r, colour)
        for x, y, r in clumps
    )
    return reusable(_ground_shadow(11), trunk, crown)


@cache
def pine(colour="#2f6e48", seed=1):
    """A crooked pine with flat pads of needles, about 34 high."""
    chance = random.Random(seed)
    lean = chance.uniform(-3, 3)
    pads = (-7, -13, 6), (7 + lean, -17, 6.5), (-4 + lean, -22, 6.5), (4 + lean, -26, 5), (lean, -31, 4.6)
    stem = smooth([(0, 0), (1.4, -8), (lean - 1, -18), (lean, -30)])
    boughs = join(line([(lean / 2, y + 4), (x, y + 1)], darker(WOOD, 0.5), 0.8) for x, y, _ in pads)
    trunk = line(stem, darker(WOOD, 0.5), 2.2) + place(line(stem, WOOD, 0.7), -0.5)
    return reusable(_ground_shadow(9), trunk, boughs, (_foliage(chance, *pad, colour, 0.45) for pad in pads))


@cache
def fir(colour="#2c6444", seed=1):
    """A pointed conifer about 30 high, for forests and the far distance."""
    chance = random.Random(seed)
    tiers = ""
    for y, reach in zip(spread(-4, -22, 5), spread(8.5, 3, 5)):
        hem = [
            (x, y + chance.uniform(0, 1.2) + index % 2 * -1.6)
            for index, x in enumerate(spread(reach, -reach, 9))
        ]
        tiers += polygon(
            [(0, y - 9), *hem], linear(lighter(colour, 0.4), colour, darker(colour, 0.55), angle=110)
        )
    return reusable(_ground_shadow(7), rect(-0.9, -5, 1.8, 5.4, darker(WOOD, 0.4)), tiers)


@cache
def willow(colour="#7fb04a", seed=1):
    """A weeping willow about 30 high."""
    chance = random.Random(seed)
    strands = ""
    for tone in (darker(colour, 0.45), darker(colour, 0.15), lighter(colour, 0.3)):
        for _ in range(24):
            x, top = chance.uniform(-12, 12), chance.uniform(-29, -21)
            tip = top + chance.uniform(11, 19)
            course = f"M{x * 0.3:.1f} {top:.1f}Q{x:.1f} {top - 3:.1f} {x * 1.05:.1f} {tip:.1f}"
            strands += line(course, tone, 1, stroke_dasharray="1.6 0.9")
    return reusable(
        _ground_shadow(11),
        line("M0 0Q2 -9 -1 -22", darker(WOOD, 0.45), 2.6),
        _foliage(chance, 0, -23, 7, colour),
        strands,
    )


@cache
def bush(colour=LEAF, seed=1):
    """A shrub about 8 high."""
    chance = random.Random(seed)
    return reusable(
        _ground_shadow(6),
        (_foliage(chance, x, y, 3.8, colour) for x, y in ((0, -4.5), (-3.5, -2.5), (3.5, -2))),
    )


@cache
def rock(colour=STONE, seed=1):
    """A faceted boulder about 10 high."""
    chance = random.Random(seed)
    corners = (-8, 0), (-6, -6), (-1, -10), (5, -8), (8, -1), (1, 2), (0, -5)
    left, shoulder, top, back, right, foot, middle = (
        (x + chance.uniform(-1.3, 1.3), y + chance.uniform(-1.3, 1.3)) for x, y in corners
    )
    return reusable(
        _ground_shadow(8),
        polygon(
            [left, shoulder, top, back, right, foot],
            darker(colour, 0.45),
            stroke=darker(colour, 0.55),
            stroke_width=0.4,
        ),
        polygon([left, shoulder, middle, foot], lit(colour, 0.2)),
        polygon([shoulder, top, back, middle], lighter(colour, 0.3)),
    )


def grove(spots, kinds, scale=1, seed=1):
    """One of the kinds (drawings) at each (x, y) spot, varied in size and with the nearer ones in front."""
    chance = random.Random(seed)
    ordered = sorted(spots, key=lambda spot: spot[1])
    return join(place(chance.choice(kinds), x, y, scale * chance.uniform(0.78, 1.2)) for x, y in ordered)


def scatter(x, y, width, height, count, seed=1, keep=None):
    """Up to `count` random spots in a rectangle: those for which `keep(x, y)` holds, when it is given."""
    chance = random.Random(seed)
    spots = [(x + chance.uniform(0, width), y + chance.uniform(0, height)) for _ in range(count)]
    return [spot for spot in spots if keep is None or keep(*spot)]


_DAB = re.compile(
    r'<ellipse cx="([-0-9.]+)" cy="([-0-9.]+)" rx="([0-9.]+)" ry="([0-9.]+)" fill="(#[0-9a-f]{6})"></ellipse>'
)


def _covers(dab, x, y):
    cx, cy, rx, ry, _ = dab
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def _hidden(dab, later):
    """Whether the dab lies wholly under plain dabs painted after it, with a margin for its soft edge."""
    cx, cy, rx, ry, _ = dab
    near = [
        other for other in later if abs(other[0] - cx) < rx + other[2] and abs(other[1] - cy) < ry + other[3]
    ]
    rings = ((1, 0.25, 24), (0.6, 0, 12), (0.2, 0, 6))
    return all(
        any(_covers(other, cx + (rx * reach + margin) * x, cy + (ry * reach + margin) * y) for other in near)
        for reach, margin, count in rings
        for x, y in (polar(1, turn) for turn in spread(0, 360 - 360 / count, count))
    )


def _dabs(run):
    """Dabs of one tone as one path of twelve-sided shapes, which look the same at their size."""
    corners = [polar(1, turn) for turn in spread(0, 330, 12)]
    outline = "".join(
        "M" + "L".join(f"{cx + rx * x:.2f} {cy + ry * y:.2f}" for x, y in corners) + "Z"
        for cx, cy, rx, ry, _ in run
    )
    return path(outline, run[0][4])


@cache
def condensed(kind):
    """The same tree, pine, willow or bush, cheaper to draw: the dabs hidden under later ones are left out,
    and the rest merged tone by tone. For a map that holds a thousand of them."""
    pieces = re.split(f"({_DAB.pattern})", definition(kind).split(">", 1)[1][: -len("</g>")])
    # re.split gives the text between dabs, then each dab's whole and its five parts.
    between, dabs = pieces[::7], [pieces[index + 1 : index + 6] for index in range(1, len(pieces), 7)]
    dabs = [(*map(float, dab[:4]), dab[4]) for dab in dabs]
    shown, later = set(), []
    for index in reversed(range(len(dabs))):
        if not _hidden(dabs[index], later):
            shown.add(index)
        later.append(dabs[index])
    drawing, run = between[0], []
    for index, dab in enumerate(dabs):
        if index in shown:
            if run and run[0][4] != dab[4]:
                drawing, run = drawing + _dabs(run), []
            run.append(dab)
        if between[index + 1]:
            drawing, run = drawing + (_dabs(run) if run else "") + between[index + 1], []
    return reusable(drawing, _dabs(run) if run else "")
