"""The layers of a painted landscape, from the sky to the road. Stack them back to front."""

import math
import random

from kit.effects import apart, blur, craggy, inner_shadow, patches, rough, textured
from kit.paint import bricks, fade, halo, linear, radial
from kit.palette import (
    EARTH,
    GRASS,
    HAZE,
    INK,
    JADE,
    SLATE,
    STRAW,
    TEAL,
    WATER,
    WHITE,
    YELLOW,
    darker,
    lighter,
    mix,
)
from kit.svg import circle, ellipse, join, line, mask, path, place, polygon, rect, reusable, smooth, spread
from kit.trees import grove

DAY = ("#5a9ccc", "#a8d0e0", "#f4ecd0")
DAWN = ("#28305c", "#a05a6c", "#f09850", "#ffe0a0")
NIGHT = ("#060c1c", "#122a44", "#2c5868")


def sky(width, height, colours=DAY, cloud=WHITE, seed=1):
    """A graded sky with long, soft clouds."""
    veil = rect(0, 0, width, height, linear((cloud, 0.25), (cloud, 0.75), (cloud, 0.3)))
    return rect(0, 0, width, height, linear(*colours)) + patches(veil, (130, 24), 0.36, 4, seed)


def sun(x, y, radius, colour=YELLOW):
    """A sun or moon in its halo."""
    return circle(x, y, radius * 5, halo(colour, 0.6)) + circle(
        x, y, radius, radial(WHITE, lighter(colour, 0.8), lighter(colour, 0.5))
    )


def cloud(width, colour=WHITE, seed=1):
    """A single billowing cloud about the origin, a third as high as it is wide."""
    chance = random.Random(seed)
    puffs = ""
    for _ in range(26):
        x = chance.uniform(-36, 36)
        radius = chance.uniform(6, 12) * (1.15 - abs(x) / 55)
        fill = radial(colour, colour, mix(colour, SLATE, 0.3), x=0.4, y=0.25, radius=0.8)
        puffs += ellipse(x, 7 - radius * chance.uniform(0.2, 1.2), radius * 1.4, radius, fill)
    return place(blur(rough(puffs, 7, 10, seed), 1.1), scale=width / 100)


def jagged(points, roughness, chance, passes=3):
    """The line through the points, broken up into a natural one."""
    for _ in range(passes):
        finer = points[:1]
        for start, end in zip(points, points[1:]):
            reach = math.dist(start, end) * roughness
            finer += [tuple((a + b) / 2 + chance.uniform(-reach, reach) for a, b in zip(start, end)), end]
        points = finer
    return points


def peak(width, height, colour=SLATE, haze=HAZE, seed=1):
    """One mountain standing on the origin, with a sunlit and a shaded flank and its foot in haze."""
    chance = random.Random(seed)
    summit = (chance.uniform(-0.1, 0.1) * width, -height)
    left = jagged(
        [(-width / 2, 0), (-width * 0.2, -height * chance.uniform(0.55, 0.8)), summit], 0.13, chance
    )
    right = jagged([summit, (width * 0.22, -height * chance.uniform(0.5, 0.8)), (width / 2, 0)], 0.13, chance)
    spine = jagged([(width * chance.uniform(-0.05, 0.18), 0), summit], 0.17, chance, 4)
    sunlit = linear(lighter(colour, 0.3), mix(colour, haze, 0.2), haze)
    return polygon(left + right, sunlit) + polygon(spine + right, fade(darker(colour, 0.5), 0.7, 0))


def mountains(width, base, height, colour=SLATE, haze=HAZE, seed=1):
    """A range of peaks up to `height` high whose feet dissolve at y = base."""
    chance = random.Random(seed)
    places = spread(0, width, max(3, round(width / height * 1.4)))
    chance.shuffle(places)
    peaks = join(
        place(
            peak(
                height * chance.uniform(1.3, 2.1),
                height * chance.uniform(0.5, 1),
                colour,
                haze,
                seed * 100 + index,
            ),
            x + chance.uniform(-0.3, 0.3) * height,
            base,
        )
        for index, x in enumerate(places)
    )
    dissolve = linear((0, WHITE, 1), (0.82, WHITE, 1), (1, WHITE, 0))
    return mask(
        craggy(peaks, (height / 5, height / 3), 0.3, seed),
        rect(-50, base - height * 1.2, width + 100, height * 1.2, dissolve),
    )


def hills(width, top, bottom, colour=GRASS, swell=10, seed=1):
    """Rolling ground from a wavy skyline near y = top down to y = bottom."""
    chance = random.Random(seed)
    skyline = [
        (x, top + chance.uniform(-swell, swell)) for x in spread(-20, width + 20, max(4, round(width / 70)))
    ]
    shape = path(
        smooth(skyline) + f"V{bottom}H-20Z", linear(lighter(colour, 0.2), colour, darker(colour, 0.25))
    )
    return textured(shape, (26, 8), 0.3, seed)


def mist(width, y, height, colour=HAZE, opacity=0.8, seed=1):
    """A drifting band of haze centred on y."""
    band = rect(0, y - height / 2, width, height, linear((colour, 0), (colour, opacity), (colour, 0)))
    return patches(band, (110, 20), 0.68, 2.5, seed)


def softly(layer, width, top, bottom):
    """A layer with no sharp edge, across a picture `width` wide between the heights, worked out at half the
    resolution, which does not show."""
    return apart(layer, 0, top, width, bottom - top, pixels_per_unit=1)


def ground(shape, colour=GRASS, seed=1, area=None):
    """Meadow, sand or snow over the path data `shape`, mottled as if with a broad brush.

    Given the (x, y, width, height) `area` that the shape fills, its broad mottling is worked out at half the
    resolution, for a quarter of the time, and its fine grain as a repeated tile, neither of which shows.
    """
    washes = (
        patches(path(shape, darker(mix(colour, TEAL, 0.25), 0.12), opacity=0.6), (90, 36), 0.4, 4, seed),
        patches(
            path(shape, mix(lighter(colour, 0.25), STRAW, 0.35), opacity=0.7), (60, 22), 0.35, 4, seed + 1
        ),
    )
    mottled = craggy(join(path(shape, colour), washes), (44, 20), 0.2, seed)
    if area is None:
        return textured(mottled, (2.2, 1.4), 0.18, seed)
    return textured(apart(mottled, *area, pixels_per_unit=1), (2.2, 1.4), 0.18, seed, tile=area[:2])


def water(shape, colour=WATER, bank=EARTH, seed=1):
    """A river or lake over the path data `shape`, with banks, shallows and glitter."""
    depths = inner_shadow(
        path(shape, linear(colour, darker(colour, 0.25))),
        3.5,
        0.8,
        mix(lighter(colour, 0.5), JADE, 0.25),
        y=-1,
    )
    glitter = patches(path(shape, WHITE, opacity=0.55), (12, 1.6), 0.14, 9, seed)
    surface = inner_shadow(
        textured(depths, (30, 5), 0.25, seed) + glitter, 0.8, 0.7, darker(bank, 0.6), y=1.8
    )
    return rough(
        line(shape, darker(bank, 0.25), 7, opacity=0.5) + line(shape, bank, 4) + surface, 3.5, 12, seed
    )


def road(course, width=10, colour=EARTH, paved=False, seed=1):
    """A worn track, or a paved street, along the path data `course` (which may hold many branches)."""
    bed = line(course, darker(colour, 0.35), width + 3, opacity=0.4) + line(course, colour, width)
    bed += line(course, lighter(colour, 0.25), width * 0.5, opacity=0.55)
    stones = line(course, bricks(colour, 6, 2.6), width - 1) if paved else ""
    return textured(rough(bed, 2.5 if paved else 5, 7, seed) + stones, (5, 2.5), 0.3, seed)


def tufts(spots, colour=GRASS):
    """Blades of grass at each (x, y) spot."""
    blades = line("M-1 0L-2 -2.2M1 0L2 -2", darker(colour, 0.35), 0.5) + line(
        "M0 0V-3", lighter(colour, 0.35), 0.5
    )
    return join(place(reusable(blades), x, y) for x, y in spots)


def birds(spots, colour=INK):
    """A distant bird at each (x, y) spot."""
    wings = path("M-4 -1.4Q-1.6 -2 0 0Q1.6 -2.4 4.4 -2Q1.6 -1.2 0 1Q-1.6 -1 -4 -1.4Z", colour)
    return grove(spots, [wings], 0.9)
