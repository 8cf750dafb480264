"""The world map and its panels, under image/world/.

bg: 1280 by 800.  mine_1, mine_2, the farms: 56 by 40.  magicR, magicG: 88 by 68.  nameBg: 116 by 22.
clip_owner: 2 frames of 24 by 30.  invest_default, invest_select: 130 by 150.  scenery_*: 118 by 200.
"""

from kit import signs
from kit.buildings import COTTAGE, hall
from kit.effects import confined, glow, inner_shadow, rough
from kit.iso import at, cone, on_ground, project
from kit.landscape import birds, ground, hills, mountains, road, sky, tufts
from kit.ornaments import corner, corners, divider, gilded, vignette
from kit.paint import halo, linear, radial
from kit.palette import (
    CREAM,
    EARTH,
    GOLD,
    GRASS,
    INK,
    LACQUER,
    LEAF,
    STONE,
    STRAW,
    WATER,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
    mix,
)
from kit.panels import icon, panel, rim, strip
from kit.picture import button_sheet, layered, picture, sheet
from kit.svg import (
    circle,
    clip,
    ellipse,
    join,
    line,
    mask,
    path,
    place,
    polar,
    polygon,
    rect,
    smooth,
    spread,
    unlayered,
)
from kit.tables import rows
from kit.trees import bush, grove, rock, scatter, tree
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

WIDTH, HEIGHT = 1280, 800
SCENERY = 118, 200
SAND = "#c8a060"

# The top-left corners of the farms' buttons, as in src/scenes/world/SceneWorld.h.
_FARMS = (
    (842, 63), (165, 495), (850, 615), (600, 192), (528, 108),
    (507, 710), (1060, 272), (192, 285), (930, 443), (495, 458),
)  # fmt: skip
_SEA = [
    (1320, 200), (1215, 270), (1150, 350), (1120, 420), (1150, 500), (1110, 575), (1030, 630), (1000, 720),
    (920, 765), (780, 755), (660, 775), (560, 790), (440, 760), (330, 770), (250, 830), (1320, 840), (1330, 500),
]  # fmt: skip
_RIVERS = (
    [(470, 60), (500, 170), (560, 260), (610, 370), (645, 480), (650, 590), (695, 660), (690, 790)],
    [(900, 365), (940, 390), (1010, 425), (1140, 440)],
    [(450, 430), (435, 560), (480, 640), (470, 780)],
)


def _land():
    """Desert to the west, forest to the north and meadows along the coast."""

    def wash(colour):
        return radial((0, colour, 1), (0.72, colour, 0.95), (1, colour, 0))

    desert = [ellipse(x, y, 300, 290, wash(SAND)) for x, y in ((150, 120), (220, 370), (110, 640))]
    regions = join(desert, ellipse(880, 110, 480, 250, wash("#5c9044")))
    return land(WIDTH, HEIGHT, "#88a850", 1, regions, tiled_grain=True)


def _waters():
    def ribbon(course):
        widths = spread(2, 8, len(course))
        left = [(x - half, y + half / 2) for (x, y), half in zip(course, widths)]
        right = [(x + half, y - half / 2) for (x, y), half in zip(course, widths)]
        return smooth(left + right[::-1], closed=True)

    lake = smooth([(872, 345), (905, 332), (950, 360), (940, 400), (895, 392)], closed=True)
    sea = smooth(_SEA, closed=True)
    beach = join(line(sea, "#e8d8a0", width, opacity=0.4) for width in (36, 26, 16))
    inland = "".join(ribbon(river) for river in _RIVERS)
    return join(
        beach,
        open_water(inland, (430, 60, 280, 730)),
        open_water(lake, (860, 320, 110, 90)),
        open_water(sea, (250, 200, 1030, 600)),
    )


def _is_ashore(x, y):
    return x < 1090 and y < 735 and x + y < 1630 or y < 230


def _compass():
    points = join(
        polygon([(0, 0), polar(9, turn - 45), polar(34, turn)], CREAM)
        + polygon([(0, 0), polar(9, turn + 45), polar(34, turn)], darker(GOLD, 0.2))
        for turn in range(0, 360, 90)
    )
    return gilded(circle(0, 0, 22, stroke=GOLD, stroke_width=2) + points)


def _junk():
    hull = path("M-14 -3Q0 1 15 -5Q11 5 0 4Q-10 5 -14 -3Z", WOOD, stroke=INK, stroke_width=0.5)
    sail = path("M0 -3V-24Q12 -18 11 -4Z", CREAM, stroke=darker(WOOD), stroke_width=0.6)
    return ellipse(0, 4, 20, 4, halo(WHITE, 0.6)) + hull + sail + place(sail, -9, -1, 0.65)


def _map():
    cities = [(row["x"] + 43, row["y"] + 46) for row in rows("cities")]
    farms = [(x + 28, y + 22) for x, y in _FARMS]
    pairs = network(cities + farms)
    rivers = [point for river in _RIVERS for point in along(river)] + [
        (x, y) for x in (885, 912, 940) for y in (345, 372, 398)
    ]
    is_clear = clear_of((cities, 52), (farms, 36), (track_points(pairs), 11), (rivers, 20))
    is_remote = clear_of((cities, 105), (farms, 85), (rivers, 42), (track_points(pairs), 45))

    def wood(area, count, seed, kinds):
        copses = scatter(*area, count, seed)
        spots = [
            spot for x, y in copses for spot in scatter(x - 22, y - 10, 44, 20, 8, round(x * y), is_clear)
        ]
        return grove([spot for spot in spots if _is_ashore(*spot)], kinds, 0.5, seed)

    plots = join(ellipse(x, y, 50, 27, halo(lighter(EARTH, 0.2), 0.9)) for x, y in cities)
    # Drawn as layers on cores of their own: the land, its waters and roads, its woods, and its heights.
    return [
        _land(),
        rough(_waters() + plots + trodden(tracks(pairs), 3.2, lighter(EARTH, 0.15)), 4, 10),
        join(
            grove(
                scatter(0, 0, 440, 760, 260, 8, is_clear),
                [rock("#b07848"), rock(SAND, 2), bush("#8c8c3c")],
                0.6,
            ),
            wood((480, 10, 800, 320), 170, 1, CONIFERS + BROADLEAF[2:]),
            wood((480, 330, 620, 420), 75, 2, BROADLEAF + BLOSSOM),
            wood((330, 100, 170, 640), 22, 3, AUTUMN),
        ),
        join(
            range_of_peaks(scatter(-20, 40, 460, 715, 150, 4, is_remote), 46, "#a85838", SAND, True),
            range_of_peaks(scatter(420, 25, 880, 190, 110, 6, is_remote), 44, "#6c8490", "#54884c", True),
            [place(_junk(), x, y) for x, y in ((1200, 470), (1090, 690), (1235, 360))],
            place(_compass(), 1185, 620),
            birds(scatter(1140, 520, 70, 30, 6), WHITE),
            vignette(WIDTH, HEIGHT, 0.35),
        ),
    ]


def _farm(crop, soil):
    """Four fields and a cottage."""
    fields = ""
    for index, (x, y) in enumerate(((-16, -14), (1, -14), (-16, 1), (1, 1))):
        colour = crop if index % 3 else mix(crop, LEAF, 0.5)
        furrows = join(
            line([(x + 1.5, y + row), (x + 13.5, y + row)], colour, 1.9) for row in spread(2, 11, 4)
        )
        fields += rect(x, y, 15, 13, soil, 1.5) + furrows
    bank = rect(-18, -16, 36, 32, darker(GRASS, 0.3), 3, stroke=darker(WOOD, 0.3), stroke_width=0.8)
    return place(
        on_ground(bank + fields)
        + at(tree(), -10, -17, scale=0.42)
        + at(hall(18, 13, 9, COTTAGE), 6, -12, scale=0.6)
        + place(cone(3.4, 6), *project(-14, 10)),
        28,
        26,
    )


def _ring(colour):
    beads = join(circle(x, y * 0.52, 1.5, WHITE) for x, y in (polar(38, turn) for turn in range(15, 375, 30)))
    rings = ellipse(0, 0, 38, 19.8, stroke=colour, stroke_width=2.6) + beads
    # Its far side passes behind the city.
    in_front = rect(0, 20, 88, 48, linear((0, WHITE, 0), (0.2, WHITE, 0.25), (0.5, WHITE, 1)))
    return mask(place(glow(rings, colour, 1.8), 44, 44), in_front)


def _scenery(land, rocks, trees):
    width, height = SCENERY
    view = join(
        sky(width, 100),
        mountains(width, 88, 50, rocks, seed=3),
        hills(width, 84, height, land, 5),
        ground(f"M0 96H{width}V{height}H0Z", land, 2),
        tufts(scatter(0, 104, width, height - 104, 90, 4), land),
        road("M62 130Q40 170 56 205", 12),
        ellipse(59, 132, 62, 28, halo(lighter(EARTH), 0.9)),
        grove(scatter(0, 88, width, 14, 26, 2), trees, 0.55),
        grove([(4, 178), (112, 184), (16, 200), (100, 204)], trees, 1),
    )
    framed = inner_shadow(clip(view, rect(0, 0, width, height, WHITE, 4)), 3, 0.6)
    return framed + rim(width, height, 4, 1.6) + corners(width, height, corner(14), 1)


def _investment():
    return (
        panel(130, 150, LACQUER, 14)
        + place(strip(114, 22), 8, 6)
        + place(divider(110), 65, 68)
        + rect(6, 94, 118, 50, INK, 4, opacity=0.45)
    )


def pictures():
    """The map, what stands on it, and the pictures of its panels."""
    yield layered("image/world/bg.jpg", WIDTH, HEIGHT, *(unlayered(confined(layer)) for layer in _map()))
    yield button_sheet("image/world/mine_1.png", 56, 40, _farm(lighter(LEAF, 0.45), WATER))
    yield button_sheet("image/world/mine_2.png", 56, 40, _farm(lighter(STRAW, 0.3), darker(WOOD, 0.1)))
    yield picture("image/world/magicR.png", 88, 68, _ring("#ff3820"))
    yield picture("image/world/magicG.png", 88, 68, _ring("#40ff60"))

    ink = linear((0, INK, 0.85), (0.6, INK, 0.7), (1, INK, 0), angle=90)
    edge = linear((0, GOLD, 1), (0.6, GOLD, 0.7), (1, GOLD, 0), angle=90)
    plate = rect(3, 1, 113, 20, ink) + rect(3, 0.6, 113, 0.8, edge) + rect(3, 20.6, 113, 0.8, edge)
    yield picture("image/world/nameBg.png", 116, 22, plate + gilded(rect(1, 0, 4, 22, GOLD, 1.5)))

    arrow = icon(signs.arrow(YELLOW, 180), 24)
    yield sheet("image/world/clip_owner.png", 24, 30, [arrow, place(arrow, y=5)])
    yield picture("image/world/invest_default.png", 130, 150, _investment())
    chosen = rect(2.5, 2.5, 125, 145, radius=5, stroke=YELLOW, stroke_width=2.5)
    yield picture(
        "image/world/invest_select.png",
        130,
        150,
        rect(2, 2, 126, 146, GOLD, 5, opacity=0.16),
        glow(chosen, YELLOW, 2),
    )
    yield picture("image/world/scenery_plain.png", *SCENERY, _scenery(GRASS, "#8ca4c4", BROADLEAF))
    yield picture("image/world/scenery_hills.png", *SCENERY, _scenery("#98946c", STONE, CONIFERS))
