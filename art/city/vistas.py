"""The painted views behind the entry screens, each as large as the stage."""

import random
from dataclasses import dataclass

from city.props import brazier, in_depth
from kit.buildings import DWELLING, FORT, OFFICE, PALACE, TEMPLE, flag, hall, lantern, rampart, terrace, tower
from kit.effects import craggy, relief, shadow, textured, tinted, toned
from kit.figures import rider
from kit.iso import at, on_ground, project
from kit.landscape import DAWN, DAY, NIGHT, birds, ground, jagged, mist, mountains, road, sky, softly, sun
from kit.ornaments import crest, fret, vignette
from kit.paint import halo, linear, lit, tube
from kit.palette import (
    CREAM,
    CRIMSON,
    EARTH,
    GOLD,
    GRASS,
    HAZE,
    INK,
    LACQUER,
    LEAF,
    ORANGE,
    PINK,
    RED,
    STONE,
    WHITE,
    YELLOW,
    darker,
    mix,
)
from kit.svg import circle, ellipse, join, line, mask, mirrored, path, place, polygon, rect, reusable
from kit.trees import fir, grove, pine, scatter, tree

WIDTH, HEIGHT = 480, 320
_WALL = "#d0b890"


@dataclass(frozen=True)
class Light:
    """An hour of the day: the sky, and the colours of the haze, the sun and the shadows."""

    heavens: tuple
    haze: str
    sun: str
    shade: str
    dusk: float


SUNRISE = Light(DAWN, "#f4b888", YELLOW, "#301830", 0.12)
MORNING = Light(DAY, HAZE, CREAM, "#102830", 0.04)
MOONLIGHT = Light(NIGHT, "#3c6878", "#b8e0f0", "#06101e", 0.55)


def _distance(light, sun_x):
    far = mountains(WIDTH, 205, 125, mix("#6c70a0", light.haze, 0.35), light.haze, 11)
    near = mountains(WIDTH, 232, 85, mix("#3c5c68", light.shade, light.dusk), light.haze, 4)
    heavens = (
        softly(sky(WIDTH, 200, light.heavens, light.haze, 3), WIDTH, 0, 200)
        + rect(0, 199, WIDTH, 121, light.haze)
        + sun(sun_x, 84, 15, light.sun)
    )
    haze = softly(mist(WIDTH, 190, 60, light.haze), WIDTH, 160, 220)
    return heavens + tinted(far, light.shade, light.dusk * 0.7) + haze + near


def capital():
    """A great walled city with its palace, about the origin and some 300 wide."""
    palace = terrace(66, 46, 12, "#d8d0c0", 16) + at(tower(50, 30, 16, 3, PALACE), 0, -2, 12)
    styles = DWELLING, OFFICE, DWELLING, TEMPLE, FORT
    spots = [(x, y) for x in range(-78, 79, 26) for y in range(-54, 55, 22) if abs(x) > 45 or (y > 20 and x)]
    kinds = [reusable(hall(18, 12, 9, style)) for style in styles]
    homes = [(kinds[index % 5], x, y, 0.85) for index, (x, y) in enumerate(spots)]
    trees = [
        (tree((PINK, LEAF)[index % 2], index % 3), x + 12, y + 9, 0.55)
        for index, (x, y) in enumerate(spots[::2])
    ]
    bastion = reusable(rampart(16, 16, 19, _WALL), at(tower(11, 11, 8, 2, FORT), 0, 0, 19))
    gate = rampart(36, 14, 21, _WALL, gate=True) + at(tower(28, 10, 9, 2, PALACE, door=False), 0, 0, 21)
    long_wall, short_wall = reusable(rampart(180, 7, 14, _WALL)), reusable(rampart(7, 128, 14, _WALL))
    return join(
        on_ground(rect(-96, -70, 192, 140, EARTH)),
        at(bastion, -96, -70),
        at(long_wall, 0, -70),
        at(short_wall, -96, 0),
        at(bastion, 96, -70),
        in_depth((palace, 0, -20), (tower(15, 15, 12, 4), -60, -40), *homes, *trees),
        at(bastion, -96, 70),
        at(short_wall, 96, 0),
        at(long_wall, 0, 70),
        at(gate, 0, 72),
        at(bastion, 96, 70),
    )


def _lamplight(light, city_x):
    """The lit windows of the capital, brighter the darker the hour."""
    spots = [project(x, y) for x, y in scatter(-85, -60, 170, 115, 46, 5)]
    lamps = grove(spots, [circle(0, -6, 6, halo(ORANGE, 0.6)) + circle(0, -6, 1, YELLOW)])
    return place(
        ellipse(0, -15, 170, 70, halo(ORANGE, 0.35)) + lamps, city_x, 262, 0.68, opacity=light.dusk * 1.8
    )


def _valley(light, city_x):
    land = mask(
        ground(f"M0 205H{WIDTH}V{HEIGHT}H0Z", mix(GRASS, LEAF, 0.4), area=(0, 205, WIDTH, HEIGHT - 205)),
        rect(0, 205, WIDTH, 120, linear((0, WHITE, 0), (0.2, WHITE, 1), (1, WHITE, 1))),
    )
    kinds = [fir(), pine(), tree(), tree("#3c7840", 4), tree(PINK, 5)]
    behind = grove(scatter(0, 222, WIDTH, 26, 150, 3), kinds[:4], 0.42)
    before = grove(scatter(0, 256, WIDTH, 70, 130, 8, lambda x, y: abs(x - city_x + 20) > 125), kinds, 0.7)
    highway = road(f"M{city_x - 34} 283Q{city_x - 70} 300 {city_x - 60} 330", 9)
    scene = tinted(land + behind, light.haze, 0.22) + highway + place(capital(), city_x, 262, 0.68) + before
    return tinted(toned(scene, 1.08, 1.2), light.shade, light.dusk) + _lamplight(light, city_x)


def _foreground(light):
    """Dark crags in the lower corners: a rider with his standard on one, a pine on the other."""
    chance = random.Random(3)
    left = polygon(
        jagged([(-10, 246), (40, 254), (92, 258), (104, 290), (140, 330), (-10, 330)], 0.07, chance),
        lit("#585058"),
    )
    right = polygon(
        jagged([(490, 262), (436, 276), (408, 300), (380, 330), (490, 330)], 0.08, chance), lit("#585058")
    )
    watcher = place(flag(78, wave=0.3), 22, 258) + place(rider(tool="spear"), 60, 260, 1.35)
    shapes = craggy(left + right, 16, 0.7) + watcher + place(pine(seed=2), 458, 282, 3.3)
    return relief(tinted(shapes, light.shade, 0.55 + light.dusk * 0.4), 0.6, 0.35, 0)


def vista(light, city_x=250, sun_x=390):
    """The capital in its valley under high mountains."""
    flock = birds(scatter(sun_x - 50, 40, 90, 34, 7, 2), light.shade)
    painting = (
        _distance(light, sun_x)
        + _valley(light, city_x)
        + softly(mist(WIDTH, 318, 50, light.haze, 0.45, 6), WIDTH, 293, 343)
        + flock
        + _foreground(light)
    )
    return textured(painting, 1.4, 0.07) + vignette(WIDTH, HEIGHT, 0.5)


def throne_room():
    """A pillared hall that opens on the morning."""
    floor = rect(0, 226, WIDTH, 94, linear("#6c4c34", "#20120e"))
    boards = join(
        line([(240 + x, 226), (240 + x * 2.6, HEIGHT)], INK, 0.7, opacity=0.5) for x in range(-240, 241, 24)
    )
    carpet = path("M200 226H280L350 322H130Z", linear(RED, darker(CRIMSON)), stroke=GOLD, stroke_width=2.5)
    balustrade = (
        rect(0, 204, WIDTH, 4, tube(CRIMSON, 180))
        + place(rect(0, 0, WIDTH, 16, fret(CRIMSON, 16, 1)), y=208)
        + rect(0, 223, WIDTH, 4, darker(CRIMSON))
    )
    pillar = (
        rect(-13, 0, 26, 250, tube(CRIMSON))
        + join(rect(-15, y, 30, 9, tube(GOLD), 2) for y in (44, 232))
        + rect(-19, 241, 38, 12, tube(STONE), 4)
    )
    drape = path(
        "M0 26H150Q120 74 40 92Q30 150 0 190Z",
        linear(*[CRIMSON, darker(CRIMSON, 0.55)] * 5, angle=125),
        stroke=GOLD,
        stroke_width=2,
    )
    side = (
        place(pillar, 112, 0, (0.75, 0.95))
        + drape
        + place(pillar, 26, 0, 1.2)
        + place(lantern(26), 160, 26)
        + place(brazier(), 112, 272, 6)
    )
    lintel = (
        rect(0, 0, WIDTH, 28, linear(INK, LACQUER))
        + place(rect(0, 0, WIDTH, 12, fret(GOLD, 12, 0.7)), y=12)
        + rect(0, 26, WIDTH, 2.5, GOLD)
    )
    outside = place(_distance(MORNING, 300) + _valley(MORNING, 250), y=-62)
    return join(
        outside,
        floor,
        boards,
        carpet,
        balustrade,
        shadow(mirrored(side, 240), 4),
        lintel,
        place(crest(120), 240, 26),
        vignette(WIDTH, HEIGHT, 0.7),
    )
