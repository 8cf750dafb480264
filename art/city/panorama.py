"""city/bg.jpg, 1440 by 320: the walled quarter of the offices, the river, and the village beyond it.

Roads and plots lie under the positions that the buildings' table gives.
"""

import math

from city.buildings import SITES
from city.props import lamp_post, townsman
from kit.buildings import FORT, flag, hall, pavilion, rampart, terrace
from kit.effects import (
    confined,
    confined_near,
    inner_shadow,
    outline,
    patches,
    rough,
    textured,
    tinted,
)
from kit.iso import at, box, cone, on_ground, project
from kit.landscape import birds, ground, mist, mountains, road, sky, softly, tufts
from kit.paint import bricks, fade, halo, linear, lit
from kit.palette import (
    BLACK,
    BLUE,
    CREAM,
    CYAN,
    EARTH,
    GOLD,
    GRASS,
    JADE,
    LEAF,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    STONE,
    STRAW,
    TEAL,
    WATER,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
    mix,
)
from kit.picture import layered
from kit.svg import (
    circle,
    curve_point,
    ellipse,
    group,
    join,
    lerp,
    line,
    on_smooth,
    path,
    place,
    rect,
    reusable,
    smooth,
    spread,
)
from kit.tables import rows
from kit.trees import bush, fir, grove, pine, rock, scatter, tree, willow

WIDTH, HEIGHT = 1440, 320
HORIZON = 56
WALL_END = 735
PAVING = "#c8bca0"
SQUARE = 24

_AVENUE = [
    (-10, 158),
    (80, 160),
    (190, 178),
    (280, 168),
    (345, 138),
    (440, 135),
    (520, 160),
    (580, 188),
    (660, 197),
    (725, 219),
    (790, 213),
    (830, 196),
]
_LANE = [(830, 196), (910, 178), (1000, 186), (1070, 192), (1150, 174), (1230, 164), (1320, 176), (1450, 166)]
_RIVER = [(806, 72), (812, 84), (822, 120), (834, 160), (842, 196), (838, 240), (812, 285), (790, 335)]
_POND = (505, 292)
_FIELDS = ((1385, 105), (1420, 135), (1395, 215), (1410, 255), (1135, 122))


def _plots():
    """The centre and the half width of each building's plot."""
    plots = []
    for row in rows("buildings"):
        site = SITES[row["id"]]
        plots.append((row["x"] + site.centre[0], row["y"] + site.centre[1], site.width / 2 - 11))
    return plots


def _along(course):
    """Points every few units along a course."""
    return [
        (lerp(ax, bx, t), lerp(ay, by, t))
        for (ax, ay), (bx, by) in zip(course, course[1:])
        for t in spread(0, 1, 9)
    ]


def _distance(x, y, course):
    return min(math.dist((x, y), point) for point in course)


def _backdrop():
    far = mountains(WIDTH, HORIZON + 4, 54, "#8ca4c4", seed=2)
    near = mountains(WIDTH, HORIZON + 10, 36, "#4c8470", "#a8c8a8", seed=6)
    return (
        softly(sky(WIDTH, HORIZON + 10), WIDTH, 0, HORIZON + 10)
        + far
        + ground(f"M0 {HORIZON}H{WIDTH}V{HEIGHT}H0Z", area=(0, HORIZON, WIDTH, HEIGHT - HORIZON))
        + near
        + softly(mist(WIDTH, HORIZON + 2, 26, opacity=0.6), WIDTH, HORIZON - 11, HORIZON + 15)
    )


def _city_wall():
    """The far wall, seen from inside, with its towers."""
    merlons = join(rect(x, 52, 4, 4, lighter(STONE, 0.15)) for x in range(0, WALL_END, 7))
    face = rect(0, 55, WALL_END, 15, linear(lighter(STONE, 0.15), darker(STONE, 0.25))) + rect(
        0, 55, WALL_END, 15, bricks(STONE, 7, 3)
    )
    turret = rampart(20, 16, 20) + at(hall(15, 11, 8, FORT, door=False), 0, 0, 20)
    towers = join(place(turret, x, 72, 0.85) for x in (132, 305, 468, 630, WALL_END))
    flags = join(place(flag(15), x, 55) for x in range(40, WALL_END, 58))
    return rect(0, 69, WALL_END, 8, fade(BLACK, 0.35, 0)) + flags + textured(merlons + face, 6, 0.3) + towers


def _river():
    widths = spread(9, 25, len(_RIVER))
    banks = [(x - half, y) for (x, y), half in zip(_RIVER, widths)] + [
        (x + half, y) for (x, y), half in zip(_RIVER, widths)
    ][::-1]
    lake = smooth([(752, 80), (790, 62), (850, 64), (872, 80), (838, 100), (780, 100)], closed=True)
    x, y = _POND
    pond = smooth(
        [(x - 60, y), (x - 20, y - 16), (x + 45, y - 12), (x + 60, y + 10), (x, y + 22)], closed=True
    )
    shores = join(path(shape, WHITE) for shape in (smooth(banks, closed=True), lake, pond))
    shallows = inner_shadow(tinted(shores, WATER, 1), 4, 0.8, lighter(CYAN, 0.2), y=-1)
    surface = textured(shallows, (30, 5), 0.3) + patches(group(shores, opacity=0.55), (12, 1.6), 0.14, 9)
    water = rough(outline(inner_shadow(surface, 0.8, 0.7, darker(EARTH, 0.6), y=1.8), 2.6, EARTH), 4, 12)
    streams = [[(x + half * side, y) for (x, y), half in zip(_RIVER, widths)] for side in spread(-1, 1, 9)]
    lakes = [
        (x + a, y + b) for x, y in ((812, 81), _POND) for a in spread(-60, 60, 21) for b in spread(-19, 19, 7)
    ]
    flowing = [spot for stream in streams for spot in on_smooth(stream)]
    return confined_near(water, flowing + lakes, 10, 60, 12, 12)


def _bridge():
    """A humped stone bridge with red railings, about the origin."""
    posts = join(
        line([(x, -9 + x * x / 125), (x, -14.5 + x * x / 125)], RED, 1.3)
        + circle(x, -15 + x * x / 125, 1, GOLD)
        for x in range(-32, 33, 8)
    )
    railing = line("M-32 -5Q0 -21 32 -5", darker(RED, 0.1), 1.2) + posts
    side = "M-36 10Q0 -8 36 10V15H15Q0 -3 -15 15H-36Z"
    deck = path("M-36 0Q0 -18 36 0V10Q0 -8 -36 10Z", lit(PAVING, 0.2, 90))
    return (
        ellipse(3, 15, 30, 7, halo(BLACK, 0.8))
        + deck
        + railing
        + path(side, darker(STONE, 0.15))
        + path(side, bricks(STONE, 6, 2.6))
        + place(railing, y=10)
    )


def _streets(plots):
    course = _along(_AVENUE + _LANE)
    paths, spots = "", []
    for x, y, _ in plots:
        end_x, end_y = min(course, key=lambda point: math.dist(point, (x - 22, y)))
        paths += f"M{x} {y}Q{x - 22} {(y + end_y) / 2} {end_x} {end_y}"
        bend = x - 22, (y + end_y) / 2
        spots += [curve_point((x, y), bend, (end_x, end_y), amount=t) for t in spread(0, 1, 16)]
    return (
        confined_near(road(paths, 6, seed=3), spots, 8, SQUARE, 4)
        + confined_near(road(smooth(_LANE), 11), on_smooth(_LANE), 11, SQUARE, 4)
        + confined_near(road(smooth(_AVENUE), 15, PAVING, paved=True), on_smooth(_AVENUE), 12, SQUARE, 2)
    )


def _clearings(plots):
    """Levelled ground with corner stones, which shows until the building is granted."""
    earth, stones, spots = "", "", []
    for x, y, reach in plots:
        half_width, half_depth = reach * 0.66, reach * 0.5
        spots += [
            (x + ground_x, y + ground_y)
            for a in spread(-half_width, half_width, 12)
            for b in spread(-half_depth, half_depth, 9)
            for ground_x, ground_y in [project(a, b)]
        ]
        earth += place(
            on_ground(
                rect(-half_width, -half_depth, 2 * half_width, 2 * half_depth, mix(EARTH, GRASS, 0.3), 8)
            ),
            x,
            y,
        )
        inner = half_width * 0.68, half_depth * 0.68
        footing = on_ground(
            rect(
                -inner[0],
                -inner[1],
                2 * inner[0],
                2 * inner[1],
                stroke=lighter(STONE),
                stroke_width=1.6,
                stroke_dasharray="3 2.6",
                opacity=0.75,
            )
        )
        stones += place(
            footing + join(at(box(3, 3, 1.6), a * inner[0], b * inner[1]) for a in (-1, 1) for b in (-1, 1)),
            x,
            y,
        )
    return confined_near(textured(rough(earth, 7, 8), (6, 3), 0.35), spots, 7, SQUARE, 5) + stones


def _field(crop):
    """A plot of standing crops inside a grassy bank."""
    plant = line("M0 0L-1.4 -2.6M0 0L1.4 -2.4", darker(crop, 0.25), 1) + line(
        "M0 0V-3.6", lighter(crop, 0.2), 1.1
    )
    bank = rect(-25, -16, 50, 32, darker(WOOD, 0.1), 3, stroke=darker(GRASS, 0.25), stroke_width=2.4)
    plants = grove(
        [project(x, y) for x in spread(-22, 22, 18) for y in spread(-12, 13, 6)], [reusable(plant)]
    )
    return on_ground(bank) + plants + place(cone(5, 9), *project(27, 13))


def _open_ground(plots):
    """A test for spots where a tree hides no plot, road, field or water."""
    roads, river = _along(_AVENUE + _LANE), _along(_RIVER)
    taken = [*plots, *((x, y, 32) for x, y in _FIELDS), (*_POND, 62), (812, 80, 58)]

    def is_open(x, y):
        on_a_plot = any(math.hypot(x - px, (y - 7 - py) * 1.6) < reach + 10 for px, py, reach in taken)
        return not on_a_plot and _distance(x, y - 7, roads) > 20 and _distance(x, y, river) > 30

    return is_open


def _greenery(is_open):
    trees = [
        tree(),
        tree(seed=2),
        tree("#6c9c34", 3),
        tree("#3c7840", 4),
        pine(),
        pine(seed=2),
        tree(PINK, 5),
        tree(ORANGE, 6),
        willow(),
    ]
    low = [bush(), bush("#6c9c34", 2), bush(seed=3), bush(PINK, 4), place(rock(), scale=0.6)]
    copses = [
        spot
        for x, y in scatter(0, 84, WIDTH, 175, 150, 7)
        for spot in scatter(x - 16, y - 6, 32, 12, 3, round(x), is_open)
    ]
    forest = scatter(WALL_END + 15, HORIZON + 2, WIDTH - WALL_END, 20, 260, 2, is_open)
    flowers = [circle(0, 0, 0.8, colour) for colour in (WHITE, YELLOW, PINK)]
    return join(
        tufts(scatter(0, 80, WIDTH, 240, 900, 1, is_open)),
        grove(scatter(0, 80, WIDTH, 240, 900, 9, is_open), flowers),
        grove(forest, [fir(), fir(seed=2), pine(), tree("#3c7840", 4)], 0.55),
        grove(scatter(0, 76, WIDTH, 230, 330, 4, is_open), low, 0.85),
        grove(copses, trees, 0.8),
        grove(scatter(0, 292, WIDTH, 45, 150, 5, is_open), trees[:7], 1.05),
    )


def _life():
    """Passers-by, lamps, a boat and the lake's pavilion."""
    people = [
        townsman(colour, hat)
        for colour, hat in ((BLUE, "hair"), (RED, "straw"), (CREAM, "cap"), (PURPLE, "hair"), (JADE, "straw"))
    ]
    walkers = [
        (x, y + index % 3 * 3 - 2)
        for index, (x, y) in enumerate(_along(_AVENUE[:-1])[4::7] + _along(_LANE[1:])[::11])
    ]
    lamps = join(place(lamp_post(), x + 8, y - 7) for x, y in _AVENUE[1:-1])
    boat = path("M-13 -3Q0 0 13 -4Q9 4 0 3Q-9 4 -13 -3Z", lit(WOOD)) + path(
        "M-5 -1Q-5 -8 0 -8H3Q7 -7 7 -1Z", lit(STRAW)
    )
    islet = terrace(20, 20, 3, stairs=0) + at(pavilion(12, 12, 10), 0, 0, 3)
    return join(
        lamps,
        grove(walkers, people),
        place(boat, 828, 138),
        place(islet, 796, 82, 0.9),
        birds(scatter(880, 32, 70, 12, 5)),
    )


def pictures():
    """The panorama."""
    plots = _plots()
    fields = join(
        place(_field((GOLD, lighter(LEAF), STRAW)[index % 3]), x, y) for index, (x, y) in enumerate(_FIELDS)
    )
    sunlight = rect(
        0, 0, WIDTH, HEIGHT, linear((0, CREAM, 0.16), (0.4, CREAM, 0), (0.75, TEAL, 0), (1, TEAL, 0.4))
    )
    ground = (_streets(plots), _clearings(plots), fields)
    river_and_wall = (_river(), _city_wall(), place(_bridge(), 841, 190, rotate=-6))
    # Drawn as layers on cores of their own.
    layers = (_backdrop(), ground, river_and_wall, _greenery(_open_ground(plots)), (_life(), sunlight))
    yield layered("image/city/bg.jpg", WIDTH, HEIGHT, *(confined(join(layer)) for layer in layers))
