"""The two battlefields. Each is 570 × 360, to fill any display, and is drawn in the stage's coordinates."""

import math
import random

from kit.buildings import FORT, barrel, crate, flag, rampart, tent, tower
from kit.effects import blur, confined, craggy, patches, rough, textured, tinted, toned
from kit.figures import TOOLS
from kit.iso import at
from kit.landscape import birds, ground, hills, mist, mountains, road, sky, tufts, water
from kit.ornaments import motes, vignette
from kit.paint import ball, fade, halo, linear
from kit.palette import (
    BLACK,
    BLUE,
    CREAM,
    EARTH,
    GOLD,
    GRASS,
    LEAF,
    ORANGE,
    RED,
    STONE,
    WOOD,
    YELLOW,
    darker,
    mix,
)
from kit.picture import layered
from kit.regions import cover, cover_all, sampled_patches, tiled_grain, within
from kit.svg import circle, ellipse, join, line, path, place, rect, smooth
from kit.trees import bush, fir, grove, pine, rock, scatter, tree
from playback.outfits import fire

WIDTH, HEIGHT = 570, 360
_LEFT, _TOP = -45, -20
_ALL = f"M{_LEFT} {_TOP}h{WIDTH}v{HEIGHT}h{-WIDTH}Z"
_SUNSET = ("#241c48", "#84405c", "#f08848", "#ffe0a0")
_GLARE = "#f4b07c"
_HORIZON = 88
_BOUNDS = _LEFT, _TOP, WIDTH, HEIGHT
_TRAMPLED = _LEFT, 70, WIDTH, HEIGHT + _TOP - 70  # the worn middle of the sunset field, with its fringe

# The middle of each lane, from the attackers' end; it runs 160 right and 120 up.
_LANES = [(75 + 40 * step, 165 + 30 * step) for step in range(5)]


def _outline(x, y, across, down):
    """Path data round an ellipse."""
    return "M" + "L".join(
        f"{x + across * math.cos(step * math.pi / 24):.1f} {y + down * math.sin(step * math.pi / 24):.1f}"
        for step in range(49)
    )


def _litter(spots, seed):
    """What earlier fighting has left on the ground."""
    arrow = line("M0 0L2.4 -7", darker(WOOD), 0.6) + line("M2 -6L3 -9", CREAM, 1.3)
    shield = ellipse(0, 0, 4, 1.8, ball(darker(RED)), stroke=GOLD, stroke_width=0.5)
    sword = place(TOOLS["sword"], 2, -9, 0.6, 195)
    kinds = [
        arrow,
        arrow + place(arrow, 3, 1),
        shield,
        sword,
        place(rock(seed=2), scale=0.4),
        place(rock(), scale=0.3),
    ]
    return grove(spots, kinds, 1, seed)


def _camp(colour, spots, scale):
    """Tents, each with its flag."""
    return join(
        place(tent(12, CREAM, colour) + place(flag(28, colour, index * 0.3), 15, 3), x, y, scale)
        for index, (x, y) in enumerate(spots)
    )


def _smoke(x, y, seed):
    chance = random.Random(seed)
    puffs = (
        circle(x + step**1.5 * 0.9 + chance.uniform(-2, 2), y - step * 5, 4 + step, halo("#2c1c24", 0.55))
        for step in range(14)
    )
    return join(puffs) + fire(x, y + 2, 1.3)


def _skyline():
    """A besieged fortress against the setting sun."""
    heavens = sky(WIDTH, 106, _SUNSET, _GLARE, 5) + rect(0, 105, WIDTH, 20, _GLARE)
    ranges = mountains(WIDTH, 108, 62, "#6c5078", _GLARE, 7) + mist(WIDTH, 102, 26, _GLARE, 0.6)
    keep = rampart(30, 30, 16, gate=True) + at(tower(20, 18, 9, 2, FORT), 0, 0, 16)
    bastion = rampart(13, 13, 15) + at(tower(9, 9, 7, 1, FORT), 0, 0, 15)
    wall = rect(-66, -9, 132, 11, darker(STONE)) + line(
        "M-66 -10H66", darker(STONE), 3, stroke_dasharray="1 5"
    )
    fortress = place(wall + place(bastion, -66, 2) + place(bastion, 66, 2) + keep, 240, _HORIZON, 0.62)
    return confined(
        join(
            place(sampled_patches(heavens, (0, 0, WIDTH, 126)), _LEFT, _TOP),
            circle(330, 18, 60, halo(YELLOW, 0.7)) + circle(330, 18, 11, "#fff8d8"),
            place(ranges, _LEFT, _TOP),
            birds(scatter(150, 2, 190, 18, 9, 4)),
            tinted(fortress, "#58304c", 0.5),
            _smoke(208, 82, 1),
            _smoke(272, 84, 2),
        )
    )


def _plain():
    meadow = f"M{_LEFT} {_HORIZON + 2}h{WIDTH}V340H{_LEFT}Z"
    trampled = blur(rough(ellipse(240, 212, 235, 98, "#c8a468"), 50, 40, 3), 5)
    furrows = "M228 92Q150 200 190 340M252 92Q330 200 290 340"
    ruts = line(furrows, darker(EARTH), 3, opacity=0.16)
    scorched = join(ellipse(x, y, 24, 8, halo("#382418", 0.4)) for x, y in scatter(20, 120, 440, 190, 9, 6))
    worn = craggy(textured(patches(trampled, (70, 24), 0.8, 4, 2), (30, 5), 0.25), (16, 7), 0.22)
    return join(
        confined(place(hills(WIDTH, _HORIZON, _HORIZON + 30, mix(GRASS, _GLARE, 0.45), 3), _LEFT)),
        sampled_patches(ground(meadow, "#8c9844", 4), _BOUNDS),
        within(sampled_patches(worn, _TRAMPLED), [_TRAMPLED], 20),
        within(rough(ruts, 8, 14), cover(furrows, 8, bounds=_BOUNDS)),
        scorched,
        rect(_LEFT, _HORIZON, WIDTH, 70, fade(_GLARE, 0.6, 0)),
        tufts(scatter(_LEFT, 110, WIDTH, 230, 170, 2), "#7c8c3c"),
        _litter(scatter(0, 112, 480, 205, 46, 9), 3),
    )


def sunset_plain():
    """The field of a single battle, between the two camps."""
    woods = grove(
        scatter(_LEFT, 86, WIDTH, 7, 90, 3, lambda x, y: abs(x - 240) > 70), [fir(), pine(), tree()], 0.42
    )
    camps = _camp(RED, [(-24, 99), (52, 97), (92, 96), (12, 101)], 0.62) + place(
        _camp(BLUE, [(-24, 99), (52, 97), (92, 96), (12, 101)], 0.62), 480, flip=True
    )
    standards = join(
        place(flag(height, colour, y / 90), x, y, flip=colour == BLUE)
        for colour, x, y, height in (
            (RED, 4, 176, 52),
            (RED, -40, 262, 66),
            (BLUE, 476, 176, 52),
            (BLUE, 520, 262, 66),
        )
    )
    verge = grove(scatter(_LEFT, 322, WIDTH, 20, 46, 5), [bush("#4c6830"), bush("#667030", 2), rock()], 1.7)
    evening = rect(_LEFT, _HORIZON, WIDTH, 260, linear((ORANGE, 0.1), ("#301838", 0.05), ("#201030", 0.38)))
    embers = place(motes(WIDTH, 200, 36, YELLOW, 3), _LEFT, 40, opacity=0.6)
    standing = join(tinted(woods + camps, _GLARE, 0.22), standards, verge, evening, embers)
    return [_skyline() + _plain(), standing]


def _is_wild(x, y):
    """Whether a spot lies clear of the lanes and the camps."""
    across = 0.6 * x + 0.8 * y
    return across < 135 or across > 425


def river_fords():
    """The field of a lane battle: five tracks that ford a stream between two camps."""
    banks = [(70, -40), (112, 42), (160, 100), (232, 160), (312, 228), (372, 282), (450, 360)]
    stream = smooth(
        [(x - 7, y + 8) for x, y in banks] + [(x + 8, y - 8) for x, y in banks[::-1]], closed=True
    )
    tracks = "".join(f"M{x - 22} {y + 16}l204 -152" for x, y in _LANES)
    fronts = line("M48 186L208 306M262 24L422 144", "#c8a870", 34)
    camps = ellipse(62, 272, 118, 76, "#c8a870") + ellipse(412, 52, 122, 74, "#c8a870")
    yards = blur(rough(fronts + camps, 22, 30), 2)
    # The broad effects are worked out only along the tracks, the yards and the stream.
    grounds = [(line_data, 36, False) for line_data in ("M48 186L208 306", "M262 24L422 144")]
    grounds += [
        (_outline(x, y, across, down), 19, True)
        for x, y, across, down in ((62, 272, 118, 76), (412, 52, 122, 74))
    ]
    stones = join(
        place(rock(seed=step), x + 80 + side * 11 + step * 5, y - 60 + side * 13 - step * 3, 0.36)
        for x, y in _LANES
        for side in (-1, 1)
        for step in range(-1, 2)
    )
    kinds = [fir(), pine(), tree(), tree("#3c7840", 4), tree(ORANGE, 5), fir("#24543c", 3), rock(), bush()]
    forest = grove(scatter(_LEFT, _TOP, WIDTH, HEIGHT + 25, 760, 4, _is_wild), kinds, 1.05)
    stores = join(
        place(crate(6) + place(barrel(5), 9, 3), x, y)
        for x, y in ((8, 250), (128, 326), (466, 96), (362, -4))
    )
    lands = (
        join(
            sampled_patches(ground(_ALL, mix(GRASS, LEAF, 0.25), 6), _BOUNDS),
            tufts(scatter(_LEFT, _TOP, WIDTH, HEIGHT, 260, 3)),
            within(road(tracks, 24, "#c8a870"), cover(tracks, 20, bounds=_BOUNDS), 4),
        ),
        join(
            within(textured(yards, 6, 0.16), cover_all(grounds, 60, _BOUNDS), 18),
            place(within(water(stream, "#48a8c0"), cover(stream, 12, bounds=_BOUNDS), 12), opacity=0.88),
        ),
        join(
            stones,
            _litter(scatter(110, 60, 270, 210, 26, 4), 5),
            _camp(BLUE, [(474, 22), (500, 66), (478, 128), (430, -6), (508, 150)], 1.1),
            _camp(RED, [(-16, 196), (-2, 240), (-22, 282), (4, 322), (64, 334), (190, 330)], 1.1),
            stores,
        ),
        forest,
    )
    shade = sampled_patches(patches(path(_ALL, BLACK), 150, 0.35, 2.5, 8), _BOUNDS)
    layers = [toned(land, 1.02, 1.12) for land in lands]
    return layers[:-1] + [layers[-1] + place(shade, opacity=0.14)]


def pictures():
    """The backgrounds of the two playbacks, each drawn as layers on cores of their own."""
    for name, view in ("battlebg_2", sunset_plain()), ("pvpBg", river_fords()):
        paintings = [tiled_grain(textured(place(layer, -_LEFT, -_TOP), 1.4, 0.07)) for layer in view]
        paintings[-1] += vignette(WIDTH, HEIGHT, 0.5)
        yield layered(f"image/scene/{name}.jpg", WIDTH, HEIGHT, *paintings)
