"""The zones of a city's area, under image/silver/ unless a folder is named.

area_1 to 5: 1000 by 600.  bg1, bg2: 998 by 600.  silvers1 to 5: 2 frames of 100 by 84.  bottomBg: 480 by 54.
cloud: 340 by 120.  titleBg: 170 by 38.  hero/heroInfoBg: 303 by 119.
"""

import random
from dataclasses import dataclass

from kit.effects import repeated, rough, shadow, textured, within
from kit.iso import on_ground
from kit.landscape import cloud, tufts
from kit.ornaments import cloud_scroll, corner, fret, gilded, vignette
from kit.paint import linear, metal, radial, tube, waves
from kit.palette import (
    BLACK,
    CREAM,
    CYAN,
    EARTH,
    GOLD,
    GRASS,
    LACQUER,
    PINK,
    STONE,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
    mix,
)
from kit.panels import parchment, well
from kit.picture import button_sheet, layered, picture
from kit.svg import circle, ellipse, join, line, mirrored, place, rect, smooth, unlayered
from kit.trees import bush, condensed, fir, grove, rock, scatter
from world.mines import mine
from world.terrain import (
    AUTUMN,
    BLOSSOM,
    BROADLEAF,
    CONIFERS,
    along,
    clear_of,
    land,
    network,
    open_water,
    range_of_peaks,
    track_points,
    tracks,
    trodden,
)

HEIGHT = 600

# The places of `areaTypes` and `silverTypes` (src/data/), moved to where a city or a mine touches the ground.
_CITIES = [
    (x + 45, y + 71)
    for y, row in (
        (121, (130, 285, 448, 591, 741)),
        (249, (67, 217, 370, 518, 673, 827)),
        (377, (116, 285, 434, 587, 730)),
    )
    for x in row
]
_MINES = [
    (x + 50, y + 64)
    for x, y in (
        (396, 255), (536, 255), (416, 395), (287, 395), (267, 255), (267, 130), (396, 130), (526, 130),
        (664, 255), (546, 385), (664, 130), (804, 255), (670, 395), (102, 385), (142, 255), (142, 130),
    )
]  # fmt: skip
_SHORE = [(-30, 545), (140, 528), (330, 552), (540, 535), (760, 548), (900, 490), (1030, 440)]


@dataclass(frozen=True)
class _Climate:
    land: str
    rocks: str
    trees: tuple
    flowers: tuple = (WHITE, YELLOW, PINK)


_SNOW_FIRS = (fir("#7ca498"), fir("#a8c4c0", 2), fir("#4c7c68", 3))
_AREAS = (
    _Climate(GRASS, "#7c9490", BROADLEAF),
    _Climate("#90b058", "#8ca4b4", BLOSSOM),
    _Climate("#b0a050", "#a08060", AUTUMN, (YELLOW, CREAM)),
    _Climate("#5c8c4c", "#60787c", CONIFERS),
    _Climate("#bcccd0", "#8094b0", _SNOW_FIRS, (WHITE,)),
)
_QUARRIES = (
    _Climate("#8c9468", "#80848c", CONIFERS, (CREAM, CYAN)),
    _Climate("#b89868", "#9c6c4c", AUTUMN, (CREAM, CYAN)),
)


def _building_site(x, y, soil):
    """Old paving and a few stones: enough for an empty plot, and all hidden under a city or a mine."""
    chance = random.Random(x * y)
    slabs = join(
        rect(
            across,
            down,
            7,
            7,
            lighter(mix(STONE, soil, 0.45), chance.uniform(0, 0.25)),
            1,
            stroke=darker(soil, 0.3),
            stroke_width=0.5,
        )
        for across in range(-20, 20, 8)
        for down in range(-20, 20, 8)
        if chance.random() < 0.72
    )
    rubble = grove(scatter(-22, -10, 44, 12, 4, x), [rock(STONE, 2), rock(STONE, 3)], 0.36, y)
    return place(place(on_ground(slabs), y=-4, opacity=0.8) + rubble, x, y)


def _zone(width, sites, climate, seed, boulders=70):
    """Sixteen plots joined by roads, between mountains and a river."""
    pairs = network(sites, 3)
    shore = along(_SHORE)
    is_clear = clear_of((sites, 74), (track_points(pairs), 20), (shore, 24))

    def is_open(x, y):
        return is_clear(x, y) and y < min(shore, key=lambda point: abs(point[0] - x))[1]

    soil = mix(EARTH, climate.land, 0.35)
    plots = join(
        ellipse(x, y, 56, 29, radial(lighter(soil, 0.2), soil, darker(soil, 0.06))) for x, y in sites
    )
    copses = [
        spot
        for x, y in scatter(0, 100, width, 440, 190, seed)
        for spot in scatter(x - 24, y - 12, 48, 24, 4, round(x), is_open)
    ]
    river = open_water(smooth(_SHORE) + f"V{HEIGHT + 30}H-30Z", (0, 440, width, 160), seed)
    flowers = [circle(0, 0, 1, colour) for colour in climate.flowers]
    stones = [rock(climate.rocks), rock(STONE, 2), rock(climate.rocks, 3)]
    trees = [condensed(kind) for kind in climate.trees]
    shrub = condensed(bush(darker(climate.land, 0.2)))
    # Each layer's effects are worked out only where its shapes lie, a little beyond the picture's edges.
    left, right = min(x for x, _ in sites) - 60, max(x for x, _ in sites) + 60
    top, bottom = min(y for _, y in sites) - 35, max(y for _, y in sites) + 35
    ground = textured(trodden(tracks(pairs), 9) + plots, (5, 2.5), 0.3, seed)
    ground = within(ground, left, top, right - left, bottom - top)
    peaks = range_of_peaks(
        scatter(-30, 45, width + 60, 55, 34, seed), 72, climate.rocks, darker(climate.land, 0.1)
    )
    lying = join(
        (_building_site(x, y, soil) for x, y in sites),
        tufts(scatter(0, 90, width, 450, 900, seed, is_open), climate.land),
        grove(scatter(0, 90, width, 450, 800, seed + 1, is_open), flowers),
        within(peaks, -8, -8, width + 16, 116),
        grove(scatter(0, 92, width, 26, 240, seed), trees, 0.7),
        grove(scatter(0, 110, width, 430, boulders * 2, seed + 2, is_open), stones),
        grove(scatter(0, 110, width, 430, 220, seed + 3, is_open), [shrub]),
        grove(copses, trees, 0.95),
        vignette(width, HEIGHT, 0.3),
    )
    # Drawn as layers on cores of their own: the land, the river and roads, and all that stands on them.
    return [
        repeated(land(width, HEIGHT, climate.land, seed), -8, -8, width + 16, HEIGHT + 16),
        within(rough(river + ground, 8, 9, seed), -8, top - 8, width + 16, HEIGHT + 8 - top + 8),
        unlayered(lying),
    ]


def bar(height):
    """A lacquered band across the screen, edged in gold along its top."""
    wood = textured(
        rect(0, 2, 480, height, linear(lighter(LACQUER, 0.12), darker(LACQUER, 0.4))), (40, 1), 0.25
    )
    return join(
        rect(0, 0, 480, 3, linear((BLACK, 0), (BLACK, 0.5))),
        wood,
        rect(0, 2, 480, height, waves(GOLD, 20, 0.06)),
        place(rect(0, 0, 480, 6, fret(GOLD, 6, 0.35)), y=height - 7),
        gilded(rect(0, 2, 480, 2, metal(GOLD))),
        mirrored(place(corner(13), 1, 4), 240),
    )


def _title_scroll():
    roller = (
        rect(-4, 1, 8, 36, tube(WOOD), 3)
        + rect(-5, 3, 10, 3, metal(GOLD), 1)
        + rect(-5, 32, 10, 3, metal(GOLD), 1)
    )
    return shadow(place(parchment(154, 32), 8, 3) + mirrored(place(roller, 8), 85))


def pictures():
    """The maps of both kinds of zone, the mines, and the trimmings of their screens."""
    for number, climate in enumerate(_AREAS, 1):
        yield layered(f"image/silver/area_{number}.jpg", 1000, HEIGHT, *_zone(1000, _CITIES, climate, number))
    for number, climate in enumerate(_QUARRIES, 1):
        zone = _zone(998, _MINES, climate, number + 5, 260)
        yield layered(f"image/silver/bg{number}.jpg", 998, HEIGHT, *zone)
    for richness in range(1, 6):
        yield button_sheet(
            f"image/silver/silvers{richness}.png", 100, 84, place(mine(richness), 50, 62), states=2
        )

    yield picture("image/silver/bottomBg.png", 480, 54, bar(54))
    curls = mirrored(
        place(cloud_scroll(), 78, 32, 1.5) + place(cloud_scroll(), 52, 88, 1.1, opacity=0.6), 170
    )
    yield picture(
        "image/silver/cloud.png", 340, 120, place(cloud(330, CYAN), 170, 74, opacity=0.16), gilded(curls)
    )
    yield picture("image/silver/titleBg.png", 170, 38, _title_scroll())
    rules = join(line([(10, y), (293, y)], GOLD, 0.5, opacity=0.25) for y in (32.5, 59.5, 86.5))
    yield picture("image/hero/heroInfoBg.png", 303, 119, well(303, 119), rules)
