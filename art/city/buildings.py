"""The twenty buildings of the main city.

city/tile_<id>: two frames of the size in `SITES`; the building stands right of the middle, over its label.
city/view_<id>: 136 by 120, framed.
"""

from dataclasses import dataclass
from functools import partial

from city.props import (
    brazier,
    draw_well,
    furnace,
    granary,
    in_depth,
    lamp_post,
    monument,
    sacks,
    sentry,
    stall,
    target,
    townsman,
    vegetable_bed,
    weapon_rack,
    yard,
)
from kit import arms, symbols
from kit.buildings import (
    COTTAGE,
    DWELLING,
    FORT,
    OFFICE,
    PALACE,
    TEMPLE,
    Style,
    barrel,
    crate,
    fence,
    flag,
    hall,
    lantern,
    pavilion,
    rampart,
    tent,
    terrace,
    tower,
)
from kit.effects import glow, toned
from kit.figures import rider, striking
from kit.iso import at, beam, box, cone
from kit.landscape import ground, mountains, road, sky
from kit.ornaments import corner, corners, vignette
from kit.paint import linear
from kit.palette import BLUE, CREAM, CYAN, GOLD, JADE, LEAF, ORANGE, PINK, RED, STONE, WHITE, WOOD, YELLOW
from kit.panels import inset_rect, rim
from kit.picture import picture, sheet
from kit.svg import clip, join, mask, place, rect
from kit.trees import bush, fir, grove, pine, scatter, tree, willow

VIEW_WIDTH, VIEW_HEIGHT = 136, 120
FIRST_HOUSE = 114

_RUSSET = Style(roof="#b0502c", timber="#6a3020")
_IMPERIAL = Style(roof="#6c4890", wall="#e8d8b8", trim=GOLD)


@dataclass(frozen=True)
class Site:
    """A building's drawing and its tile: the tile's size, and the scale at which the drawing fills it."""

    draw: object
    width: int
    height: int
    scale: float = 1

    @property
    def centre(self):
        """Where in the tile the building stands."""
        return self.width / 2 + 11, self.height * 0.77 - 5


def _raised(building, width, depth, height, stone=STONE):
    return terrace(width, depth, height, stone) + at(building, 0, -2, height)


def _city_hall():
    lanterns = join(at(lantern(), x, 19, 13) for x in (-22, -8, 8, 22))
    palace = terrace(64, 44, 5, "#d8d0c0", 16) + at(tower(52, 30, 17, 2, PALACE) + lanterns, 0, -3, 5)
    court = in_depth(
        (place(flag(34), flip=True), 35, -22),
        (palace, 0, -3),
        (flag(30), -35, 24),
        (brazier(), -14, 24),
        (brazier(), 14, 24),
    )
    return (
        terrace(76, 56, 4, stairs=20) + at(court, 0, 0, 4) + in_depth((sentry(), -15, 33), (sentry(), 15, 33))
    )


def _training_ground():
    pupils = [(sentry(RED, striking(0.5), "sword"), x, y) for x in (-14, -2, 10) for y in (6, 18)]
    things = (
        (hall(28, 14, 12, FORT), -14, -19),
        (tent(9), 18, -18),
        (target(), 28, 0),
        (target(), 28, 14),
        (weapon_rack(), -26, 8),
        (flag(28), -33, 24),
    )
    return (
        yard(72, 56, "#d4b478")
        + fence((-35, -27), (-35, 26))
        + fence((-35, -27), (35, -27))
        + in_depth(*things, *pupils)
        + fence((35, -27), (35, 26))
    )


def _royal_training_ground():
    stand = rampart(26, 18, 10) + at(tower(18, 12, 9, 2, _RUSSET), 0, 0, 10)
    ranks = [(sentry(BLUE), x, 17) for x in (-14, -7, 0, 7)]
    things = (
        (stand, -6, -11),
        (flag(30, BLUE), -26, 0),
        (place(flag(30, BLUE), flip=True), 26, -18),
        (monument(symbols.drum(), 11), 23, 0),
        (rider(BLUE), 20, 15, 0.4),
    )
    return terrace(58, 46, 2) + at(in_depth(*things, *ranks), 0, 0, 2)


def _academy():
    things = (
        (tower(17, 17, 12, 3), 16, -8),
        (hall(28, 18, 12, TEMPLE), -12, 3),
        (monument(symbols.orb(CYAN), 10), 20, 13),
        (townsman(CREAM, "cap"), 6, 17),
    )
    return at(pine(), -26, -16) + terrace(60, 40, 3) + at(in_depth(*things), 0, 0, 3)


def _armoury():
    store = rampart(36, 26, 13, "#8c8c8c", gate=True) + at(hall(26, 16, 9, FORT, door=False), 0, 0, 13)
    sign = monument(arms.crossed(arms.sword(breadth=12)) + place(arms.shield(RED), scale=0.6), 16)
    return yard(60, 46, "#988c78") + in_depth(
        (store, -7, -6), (furnace(), 22, -6), (weapon_rack(), -20, 15), (sign, 14, 17), (barrel(), 26, 10)
    )


def _trade_office():
    things = (
        (tower(32, 20, 12, 2, _RUSSET), -2, -10),
        (stall(RED), -20, 14),
        (stall(BLUE), 14, 15),
        (crate(5), 23, -6),
        (barrel(5), 25, 2),
    )
    return yard(62, 46) + in_depth(*things, (townsman(JADE), -4, 18), (lamp_post(), -26, 0))


def _custom_house():
    gate = rampart(30, 16, 15, gate=True) + at(hall(24, 10, 9, OFFICE, door=False), 0, 0, 15)
    barrier = (
        beam([(-10, 0, 4), (10, 0, 4)], CREAM, 1.2)
        + beam([(-10, 0, 4), (10, 0, 4)], RED, 1.2, stroke_dasharray="1.5 4")
        + at(box(2, 2, 5, WOOD), -10, 0)
    )
    things = (
        (rampart(16, 7, 9), -22, -4),
        (gate, 0, -4),
        (rampart(16, 7, 9), 23, -1),
        (barrier, 0, 14),
        (crate(5), 22, 12),
        (crate(4), 17, 16),
    )
    return yard(62, 40) + in_depth(*things, (flag(24, BLUE), -24, 10), (sentry(BLUE), -15, 16))


def _mint():
    works = _raised(hall(30, 20, 13, _IMPERIAL), 36, 28, 3)
    return yard(58, 44, "#a89880") + in_depth(
        (works, -8, -4), (furnace(), 21, -6), (monument(symbols.coin(GOLD), 17), 15, 15), (sacks(), -21, 17)
    )


def _tax_office():
    office = _raised(hall(28, 18, 12, OFFICE), 33, 25, 3)
    return yard(54, 44) + in_depth(
        (granary(7), 15, -16),
        (office, -9, 0),
        (granary(6.5), 20, 1),
        (sacks(), 13, 16),
        (townsman(BLUE, "cap"), 3, 19),
    )


def _treasury():
    vault = rampart(38, 26, 11, "#d8d0c0", gate=True) + at(hall(29, 17, 9, PALACE, door=False), 0, 0, 11)
    things = (
        (vault, 0, -4),
        (monument(symbols.ingot(), 12), -15, 16),
        (monument(symbols.chest(), 10), 15, 16),
        (sentry(), 25, 4),
    )
    return terrace(54, 42, 1.5, stairs=0) + at(in_depth(*things), 0, 0, 1.5)


def _house(number):
    """Homes grow finer with their number, and each has its own garden."""
    style = (COTTAGE, COTTAGE, DWELLING, _RUSSET, DWELLING, OFFICE, _RUSSET, TEMPLE, OFFICE, _IMPERIAL)[
        number
    ]
    home = tower(25, 16, 11, 1 if number < 5 else 2, style)
    annex = (cone(6, 11), granary(5), hall(12, 13, 8, style, door=False), pavilion(9, 9, 8, style))[
        (0, 1, 2, 1, 2, 0, 2, 3, 2, 3)[number]
    ]
    shade = (tree(LEAF, number), tree(PINK, number), willow(), tree(ORANGE, number), pine())[number % 5]
    garden = (vegetable_bed(), draw_well(), vegetable_bed(crop=ORANGE), bush(PINK))[number % 4]
    things = (
        (shade, -20, -10, 0.9),
        (home, -5, -5),
        (annex, 17, -4),
        (garden, 11, 11),
        (barrel(), -17, 8),
        (townsman((BLUE, RED, JADE)[number % 3], "straw"), -4, 12),
    )
    return yard(46, 34) + in_depth(*things) + fence((-22, 17), (-9, 17), 4) + fence((23, 4), (23, 17), 4)


SITES = {
    100: Site(_city_hall, 170, 130, 1.3),
    101: Site(_training_ground, 150, 104, 1.13),
    102: Site(_royal_training_ground, 122, 100, 1.16),
    103: Site(_academy, 134, 90, 1.06),
    104: Site(_armoury, 124, 92, 1.16),
    107: Site(_trade_office, 130, 90, 1.2),
    108: Site(_custom_house, 126, 86, 1.18),
    109: Site(_mint, 122, 90, 1.2),
    110: Site(_tax_office, 112, 84, 1.14),
    112: Site(_treasury, 120, 76, 1.12),
    **{FIRST_HOUSE + number: Site(partial(_house, number), 100, 72, 1.12) for number in range(10)},
}


def _tile(site, building):
    """The building on its tile. Its shadow fades out before the edge can cut it off."""
    fading = linear((0, WHITE, 1), (1 - 5 / site.width, WHITE, 1), (1, WHITE, 0), angle=90)
    return mask(place(building, *site.centre, site.scale), rect(0, 0, site.width, site.height, fading))


def _view(site, building, seed):
    """The building close up, in a landscape of its own."""
    width, height = VIEW_WIDTH, VIEW_HEIGHT
    land = ground(f"M-5 52H{width + 5}V{height}H-5Z", seed=seed) + road(f"M54 90Q40 110 10 {height + 5}", 12)
    woods = grove(scatter(0, 52, width, 8, 16, seed), [tree(), fir(), pine()], 0.55, seed)
    scene = sky(width, 60, seed=seed) + mountains(width, 60, 42, "#6c8ca0", seed=seed) + land + woods
    scene += place(building, width / 2, 86, site.scale * 136 / site.width) + vignette(width, height, 0.3)
    return (
        clip(scene, inset_rect(width, height, 1, radius=5))
        + rim(width, height)
        + corners(width, height, corner(16), 1)
    )


def pictures():
    """A tile and a view of each building."""
    for number, site in SITES.items():
        building = site.draw()
        tile = _tile(site, building)
        yield sheet(
            f"image/city/tile_{number}.png",
            site.width,
            site.height,
            [tile, glow(toned(tile, 1.15), YELLOW, 1.5)],
        )
        yield picture(f"image/city/view_{number}.png", VIEW_WIDTH, VIEW_HEIGHT, _view(site, building, number))
