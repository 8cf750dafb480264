"""The five campaign maps, 1440 by 320. Each road runs through the spots on which its armies stand."""

import math
import random
from dataclasses import dataclass

from kit.buildings import COTTAGE, FORT, TEMPLE, barrel, crate, fence, flag, hall, rampart, tent, tower
from kit.effects import blur, confined, craggy, patches, rough, textured, tinted, toned
from kit.iso import at, box
from kit.landscape import DAWN, DAY, NIGHT, ground, hills, mist, mountains, peak, road, sky, tufts, water
from kit.paint import fade, halo, linear, lit
from kit.palette import BLACK, CREAM, CRIMSON, GRASS, ORANGE, PINK, SLATE, STONE, WHITE, WOOD, darker, mix
from kit.picture import layered
from kit.regions import cover, sampled_patches, steady, tiled_grain, within
from kit.svg import ellipse, join, line, path, place, rect, reusable, smooth
from kit.tables import rows
from kit.trees import bush, fir, pine, rock, scatter, tree, willow

WIDTH, HEIGHT = 1440, 320
_HORIZON = 44


@dataclass(frozen=True)
class _Land:
    soil: str
    track: str
    heights: str
    haze: str
    heavens: tuple
    river: str
    growth: tuple
    density: int
    rivers: tuple = ()  # the x at which each comes down from the hills
    has_coast: bool = False


def _lands():
    def tinge(drawing, colour, amount):
        return reusable(tinted(drawing, colour, amount))

    forest = (
        fir(),
        pine(),
        tree(),
        tree("#3c7840", 4),
        fir("#24543c", 3),
        tree(PINK, 6),
        tree(seed=7),
        bush(),
    )
    steppe = (
        tree(ORANGE, 5),
        tree("#c8a030", 2),
        bush("#8c8434"),
        bush("#a87830", 3),
        rock(),
        pine("#5c7038"),
    )
    gloom = (fir("#284048"), fir("#343458", 2), pine("#3c5c5c"), tree("#6c4480", 3), rock("#605868"))
    frost = (
        fir("#6c9498"),
        fir("#a8c4c8", 2),
        fir("#3c6864", 4),
        tinge(rock(), WHITE, 0.35),
        pine("#88acac"),
    )
    dunes = (rock("#b88858"), rock("#a06c48", 3), bush("#8c8c44"), willow("#7c9440"), bush("#a08848", 4))
    return {
        1: _Land(GRASS, "#c8a870", SLATE, "#dce8d8", DAY, "#48a8c0", forest, 1500, (566, 1078)),
        2: _Land("#b0a450", "#d8bc88", "#8c6c70", "#f4d0a0", DAWN, "#58a0b0", steppe, 700, (441, 993)),
        3: _Land("#546458", "#9c8c80", "#484068", "#8888a8", NIGHT, "#4878a0", gloom, 1400, (491, 1098)),
        4: _Land("#d4e0e8", "#a89888", "#7890b0", "#e8f0f8", DAY, "#3884b0", frost, 900, (719,), True),
        5: _Land("#d8b070", "#a87c50", "#b06c48", "#f8d8a8", DAWN, "#38a8a0", dunes, 380, (598, 1082)),
    }


def _stations(map_type):
    """Where the armies of the campaigns on this map stand, in marching order."""
    campaign = next(row["campaignId"] for row in rows("campaigns") if row["mapType"] == map_type)
    positions = (army["position"] for army in rows("armies") if army["campaignId"] == campaign)
    return [(position // 10000 + 34, position % 1000 + 30) for position in positions]


def _along(points, steps=8):
    """Closely spaced spots on the line through the points."""
    return [
        (x + (next_x - x) * step / steps, y + (next_y - y) * step / steps)
        for (x, y), (next_x, next_y) in zip(points, points[1:])
        for step in range(steps)
    ]


def _distance(spot, others):
    return min((math.dist(spot, other) for other in others), default=math.inf)


def _river(x, seed):
    """The middle line of a river and the path data of its banks."""
    chance = random.Random(seed)
    middle = [(x + chance.uniform(-9, 9), y) for y in range(_HORIZON + 6, HEIGHT + 70, 42)]
    banks = [(x + side * (1 + y / 34), y) for side in (-1, 1) for x, y in middle[::-side]]
    return middle, smooth(banks, closed=True)


def _bridge(course, river):
    """Planks where the road comes closest to the river."""
    spots = _along(course, 24)
    index = min(range(1, len(spots) - 1), key=lambda i: _distance(spots[i], _along(river)))
    (left, top), (right, bottom) = spots[index - 1], spots[index + 1]
    planks = join(rect(x, -8, 3.4, 16, lit(mix(WOOD, CREAM, 0.2))) for x in range(-18, 18, 4))
    deck = (
        rect(-19, -7, 38, 18, BLACK, 2, opacity=0.35) + planks + line("M-19 -8H18M-19 8H18", darker(WOOD), 2)
    )
    return place(deck, *spots[index], rotate=math.degrees(math.atan2(bottom - top, right - left)) * 0.6)


def _landmarks(land):
    village = join(
        at(hall(16, 11, 7, COTTAGE), -14, -8),
        at(hall(13, 10, 6, COTTAGE), 12, -10),
        at(hall(14, 10, 7, COTTAGE), 0, 12),
        fence((-22, 24), (16, 24), 4),
    )
    camp = join(
        place(tent(10, CREAM, CRIMSON), -13, -4),
        place(flag(28, CRIMSON, 0.3), 2, -4),
        place(tent(11, CREAM, CRIMSON), 13, 4),
        place(crate(5) + place(barrel(4), 8, 2), -14, 10),
    )
    watchtower = rampart(15, 15, 15) + at(tower(10, 10, 7, 1, FORT), 0, 0, 15)
    shrine = box(24, 24, 3, STONE) + at(tower(14, 14, 8, 3, TEMPLE), 0, 0, 3)
    crags = join(
        place(peak(width, height, land.heights, land.soil, height), x, y)
        for x, y, width, height in ((-14, 4, 50, 34), (14, 8, 56, 42), (-2, 14, 38, 20))
    )
    crags = craggy(crags, (7, 11), 0.45)
    return [village, crags, camp, shrine, crags, watchtower]


def _stronghold():
    keep = rampart(34, 30, 16, gate=True) + at(tower(22, 18, 9, 2, FORT), 0, 0, 16)
    return join(place(flag(46, CRIMSON, x / 50), x, 0) for x in (-30, 18)) + keep


def _sites(taken, seed, lowest):
    """Spots for landmarks, clear of everything taken and of each other."""
    sites = []
    for spot in scatter(30, 84, WIDTH - 60, lowest - 84, 600, seed):
        if _distance((spot[0], spot[1] - 10), taken) > 47 and _distance(spot, sites) > 100:
            sites.append(spot)
    return sites


def _skyline(land, seed):
    return join(
        sky(WIDTH, _HORIZON + 6, land.heavens, land.haze, seed),
        mountains(WIDTH, _HORIZON + 8, 46, land.heights, land.haze, seed),
        mist(WIDTH, _HORIZON, 18, land.haze, 0.6, seed),
        hills(WIDTH, _HORIZON - 2, _HORIZON + 20, mix(land.soil, land.haze, 0.4), 4, seed),
    )


def _sea(land, seed):
    """The sea below the shore; its open water away from the shore is left without wandering edges."""
    chance = random.Random(seed)
    shore = [(x, 272 + chance.uniform(-9, 9)) for x in range(-40, WIDTH + 80, 60)]
    sea = water(smooth(shore) + f"V{HEIGHT + 30}H-40Z", land.river, "#b8b4a8", seed)
    picture = 0, 0, WIDTH, HEIGHT
    shore, offshore = [(0, 252, WIDTH, 44)], [(0, 296, WIDTH, HEIGHT - 296)]
    return within(sea, shore, 12, picture) + within(steady(sea), offshore, 12, picture)


def _neighbours(spots, across, down):
    """The spots in groups, each holding every spot within `across` and `down` of one of its own."""
    groups = []
    for spot in spots:
        near = [
            group
            for group in groups
            if any(abs(spot[0] - x) < across and abs(spot[1] - y) < down for x, y in group)
        ]
        joined = [spot, *(each for group in near for each in group)]
        groups = [group for group in groups if group not in near] + [joined]
    return groups


def _map(map_type, land):
    stations = _stations(map_type)
    course = [(-30, stations[0][1] + 10), *stations]
    rivers = [_river(x, x) for x in land.rivers]
    taken = _along(course) + [spot for middle, _ in rivers for spot in _along(middle, 4)]
    stronghold = (WIDTH - 46, stations[-1][1] + (52 if stations[-1][1] < 120 else -44))
    lowest = 250 if land.has_coast else 284
    sites = _sites([*taken, stronghold, *((x, y - 18) for x, y in stations)], map_type, lowest)

    def is_wild(x, y):
        clumps = math.sin(x / 53 + map_type) + math.sin(y / 31 + x / 97) > -0.45
        is_clear = _distance((x, y - 8), taken) > 23 and _distance((x, y - 8), stations) > 40
        return clumps and is_clear and _distance((x, y), [*sites, stronghold]) > 36

    chance = random.Random(map_type)
    growth = [reusable(confined(kind)) for kind in land.growth]
    wild = scatter(
        0, _HORIZON + 10, WIDTH, (lowest if land.has_coast else 335) - 50, land.density, 3, is_wild
    )
    things = [
        (y, place(chance.choice(growth), x, y, (0.5 + y / 480) * chance.uniform(0.8, 1.2))) for x, y in wild
    ]
    marks = [confined(mark) for mark in _landmarks(land)]
    things += [(y, place(marks[index % len(marks)], x, y, 0.9)) for index, (x, y) in enumerate(sorted(sites))]
    things.append((stronghold[1], place(confined(_stronghold()), *stronghold)))

    brow = [(x, _HORIZON + 5 + chance.uniform(-3, 3)) for x in range(-60, WIDTH + 120, 60)]
    plain = smooth(brow) + f"V{HEIGHT}H-60Z"
    land_box = 0, _HORIZON - 4, WIDTH, HEIGHT - _HORIZON + 4
    # Each clearing, the road strip by strip, and the sea by its shore are worked out apart from the rest.
    clearings = (
        textured(blur(rough(join(ellipse(x, y, 33, 15, land.track) for x, y in near), 12, 16), 1), 5, 0.2)
        for near in _neighbours(stations, 90, 44)
    )
    track = smooth(course)
    haze = linear((0, land.haze, 0), (0.3, land.haze, 0.4), (1, land.haze, 0))
    shade = sampled_patches(patches(path(plain, BLACK), 170, 0.35, 2.5, map_type), land_box)
    earth = confined(
        join(
            sampled_patches(_skyline(land, map_type), (0, 0, WIDTH, _HORIZON + 20)),
            tiled_grain(sampled_patches(ground(plain, land.soil, map_type), land_box), land_box[:2]),
            tufts(scatter(0, 60, WIDTH, 260, 520, map_type), land.soil),
            (water(banks, land.river, seed=map_type) for _, banks in rivers),
        )
    )
    sea = _sea(land, map_type) if land.has_coast else ""
    way = road(track, 12, land.track, seed=map_type)
    way = within(way, cover(track, 14, bounds=(0, 0, WIDTH, HEIGHT)), 4)
    standing = [drawing for _, drawing in sorted(things, key=lambda thing: thing[0])]
    half = len(standing) // 2
    farther = confined(join(clearings, (_bridge(course, middle) for middle, _ in rivers), standing[:half]))
    nearer = confined(
        join(
            standing[half:],
            rect(0, _HORIZON - 20, WIDTH, 80, haze),
            place(shade, opacity=0.12),
            ellipse(WIDTH, stronghold[1], 260, 200, halo("#501818", 0.22)),
        )
    )
    # Drawn as layers on cores of their own: the farther half of what stands on the land, then the nearer.
    below = [toned(layer, 1, 1.1) for layer in (earth, sea + way, farther)]
    return [*below, toned(nearer, 1, 1.1) + rect(0, 0, WIDTH, 54, fade(BLACK, 0.35, 0))]


def pictures():
    for map_type, land in _lands().items():
        yield layered(f"image/scene/battlefield_{map_type}.jpg", WIDTH, HEIGHT, *_map(map_type, land))
