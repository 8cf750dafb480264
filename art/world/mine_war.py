"""The mine war, under image/mineWars/ unless a folder is named.

bg: 1000 by 652.  Thumbnail: 480 by 320.  thumb<country><level>: 62 by 46.  topBg: 480 by 31.
bottomBar: 480 by 54.  circle: 96 by 56.  Clip_soldier: 5 by 6 frames of 60 by 110, standing on their middle.
Button_move, _attack, _dig, _around: 36.  Button_cheer, _cheer_gold, _view: 42.  action_1 to 4: 44.
territory_<country>: 104 by 78.  countdown_dig, _walk: 72 by 18.  countdown_cheer: 66 by 17.
dialog/itemOver: 52 by 52.
"""

import math

from kit import arms, symbols
from kit.buildings import FORT, fence, flag, tent, tower
from kit.effects import blur, confined, glow, outline, rough, shadow, textured
from kit.figures import person, walking
from kit.iso import at
from kit.landscape import tufts
from kit.ornaments import corner, corners, vignette
from kit.paint import ball, halo, lit, metal, scales
from kit.palette import (
    AMBER,
    BLACK,
    BLUE,
    COUNTRY_COLOURS,
    CREAM,
    CRIMSON,
    CYAN,
    EARTH,
    EMERALD,
    GOLD,
    INK,
    IRON,
    PURPLE,
    RED,
    SAPPHIRE,
    SILVER,
    SKIN,
    STONE,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
    mix,
)
from kit.panels import icon, lacquer, medallion, panel, rim
from kit.picture import button_sheet, layered, picture, sheet
from kit.svg import circle, clip, ellipse, join, line, path, place, polygon, rect, smooth, spread, unlayered
from kit.trees import grove, rock, scatter
from world.mines import mine, pickaxe
from world.terrain import AUTUMN, CONIFERS, clear_of, land, open_water, range_of_peaks, trodden
from world.zones import bar

WIDTH, HEIGHT = 1000, 652
LAND = "#84945c"

# As in src/data/world.cpp: a digit is a mine's level, and A, B and C are the homes of the countries 1, 2 and 3.
_BOARD = ("B542   ", "55444  ", "443345 ", "243135A", " 443345", "  55444", "   C542")
_CELLS = sorted(
    (
        (620 + 80 * (x - y), 83 + 40 * (x + y), mark)
        for y, row in enumerate(_BOARD)
        for x, mark in enumerate(row)
        if mark != " "
    ),
    key=lambda cell: cell[1],
)


def _hexagon(width, height):
    """The corners of a flat-topped hexagon about the origin."""
    x, y = width / 2, height / 2
    return [(-x, 0), (-x / 2, -y), (x / 2, -y), (x, 0), (x / 2, y), (-x / 2, y)]


def _camp(colour):
    return join(
        fence((-26, -20), (26, -20)),
        fence((-26, -20), (-26, 22)),
        at(tower(12, 12, 11, 2, FORT), -18, -14, scale=0.8),
        at(tent(13, CREAM, colour), 8, -8),
        at(tent(9, CREAM, colour), -14, 16),
        at(flag(30, colour), 30, -8),
    )


def _cell(mark):
    """A cell's plot, and what stands on it."""
    if mark.isdigit():
        richness = 6 - int(mark)
        soil = mix(mix(EARTH, LAND, 0.45), "#b8b0a0", richness / 6)
        works = place(mine(richness), 4, -2, 0.6)
    else:
        colour = COUNTRY_COLOURS["ABC".index(mark) + 1]
        soil, works = mix(EARTH, colour, 0.3), place(_camp(colour), 0, -4, 0.9)
    plot = polygon(
        _hexagon(99, 74), soil, stroke=lighter(soil, 0.35), stroke_width=1.6, stroke_linejoin="round"
    )
    return place(polygon(_hexagon(99, 74), darker(soil, 0.5)), 0.6, 3) + plot, works


def _territory(colour):
    """A country's colour on a cell: strong along the border, faint over the works."""
    plot = _hexagon(97, 72)
    border = polygon(plot, "none", stroke=colour, stroke_width=14, stroke_linejoin="round", opacity=0.6)
    wash = polygon(plot, colour, opacity=0.14) + blur(border, 4)
    edge = polygon(plot, "none", stroke=lighter(colour, 0.15), stroke_width=2.2, stroke_linejoin="round")
    return place(clip(wash, polygon(plot, WHITE)) + edge, 52, 39)


def _map():
    centres = [(x, y) for x, y, _ in _CELLS]
    lake = [(70, 330), (170, 290), (240, 350), (200, 440), (90, 450)]
    # Each road with the area that it covers, its width included.
    supply_roads = (
        ("M380 443Q280 520 120 560T-10 640", (-20, 435, 410, 215)),
        ("M860 443Q940 480 1010 470", (850, 435, 170, 50)),
        ("M620 83Q600 30 640 -10", (595, -20, 55, 112)),
    )
    is_clear = clear_of((centres, 74), (lake, 30), ([(150, 345), (145, 405)], 108))
    is_remote = clear_of((centres, 140), (lake + [(150, 370)], 105))
    cells = [(x, y, *_cell(mark)) for x, y, mark in _CELLS]
    paths = join(place(polygon(_hexagon(112, 85), darker(EARTH, 0.15)), x, y) for x, y in centres)
    # Drawn as layers on cores of their own: the land, its waters and ways, what stands on it, and its woods.
    return [
        land(WIDTH, HEIGHT, LAND, 4, tiled_grain=True),
        join(
            rough(open_water(smooth(lake, closed=True), (50, 280, 200, 190)), 6, 9, area=(50, 270, 210, 200)),
            [rough(trodden(road, 12), 6, 9, area=area) for road, area in supply_roads],
            textured(paths + join(place(plot, x, y) for x, y, plot, _ in cells), (7, 4), 0.28),
        ),
        join(
            confined(join(place(works, x, y) for x, y, _, works in cells)),
            tufts(scatter(0, 0, WIDTH, HEIGHT, 900, 1, is_clear), LAND),
            grove(scatter(0, 0, WIDTH, HEIGHT, 220, 2, is_clear), [rock(), rock(IRON, 2)]),
        ),
        join(
            grove(scatter(0, 0, WIDTH, HEIGHT + 20, 1500, 3, is_clear), CONIFERS + AUTUMN[:1], 0.85),
            range_of_peaks(
                scatter(-20, 40, WIDTH + 40, 220, 60, 5, is_remote), 74, "#80848c", darker(LAND, 0.25), True
            ),
            vignette(WIDTH, HEIGHT, 0.35),
        ),
    ]


def _thumbnail():
    chart = lacquer(480, 320, TEAL, 0) + ellipse(240, 160, 230, 190, halo(CYAN, 0.18))
    emblems = (
        place(pickaxe(), 52, 58, 0.62)
        + place(arms.crossed(arms.sabre()), 428, 58, 0.62)
        + place(symbols.coins(), 48, 276, 0.5)
    )
    return chart + place(emblems, opacity=0.3) + rim(480, 320, 0, 2) + corners(480, 320, corner(30), 3)


def _tile(country, level):
    """A home shows a gate, and a mine one coin for each step of its richness."""
    colour = COUNTRY_COLOURS.get(country, darker(STONE, 0.3))
    face = polygon(
        _hexagon(58, 42),
        lit(colour, 0.3),
        stroke=lighter(GOLD) if level == 0 else lighter(colour, 0.5),
        stroke_width=1.2,
        stroke_linejoin="round",
    )
    if level == 0:
        return place(shadow(face), 31, 22.5) + place(icon(symbols.gate(GOLD), 32), 15, 6)
    # The coins keep to the upper part, so that the overview's double-output mark, at the cell's point,
    # covers less of them.
    count = 6 - level
    rows = ((count, -5),) if count < 3 else ((count // 2, -11), (count - count // 2, -1))
    coins = join(
        place(icon(symbols.coin(), 12), 25 + (index - (many - 1) / 2) * 11, 16.5 + y)
        for many, y in rows
        for index in range(many)
    )
    return place(shadow(face), 31, 22.5) + coins


def _facing_camera(phase, is_back):
    """The hero seen from the front or from behind, as tall as a `person`."""
    step = math.sin(phase * math.tau) * 1.8
    edge = {"stroke": INK, "stroke_width": 0.45}
    legs = join(
        rect(x - 1.6, -11, 3.2, 10 + lift, darker(PURPLE, 0.5), 1)
        + rect(x - 1.8, lift - 3, 3.6, 3.4, darker(WOOD, 0.55), 1)
        for x, lift in ((-2.2, min(step, 0.5)), (2.2, min(-step, 0.5)))
    )
    torso = "M-5 -21H5L4 -14L6 -8H-6L-4 -14Z"
    body = (
        path(torso, lit(PURPLE), **edge)
        + path(torso, scales(PURPLE, 2.4))
        + rect(-4.2, -14.6, 8.4, 1.6, GOLD)
    )
    limbs = join(
        line([(x * 5, -19.5), (x * 7, -13 + x * step)], PURPLE, 3)
        + circle(x * 7.2, -12 + x * step, 1.5, SKIN, **edge)
        for x in (-1, 1)
    )
    spear = place(arms.spear(), 7.5 if is_back else -7.5, -20, 0.24)
    face = circle(0, -25.4, 4, ball(SKIN), **edge) + join(ellipse(x, -25, 0.5, 0.8, INK) for x in (-1.6, 1.6))
    brim = -22 if is_back else -26.6
    helmet = path(f"M-4.8 -22Q-5.6 -31 0 -31Q5.6 -31 4.8 -22H3.6V{brim}H-3.6V-22Z", metal(IRON), **edge)
    cloak = path(f"M-4.5 -21H4.5L{6.5 + step / 2} -6H{-6.5 + step / 2}Z", lit(RED), **edge) if is_back else ""
    return join(spear, legs, body, limbs, cloak, face, helmet, ellipse(0, -32, 1.4, 2.2, RED))


def _hero_frames():
    """South-east, north-west, south-west, north-east, north and south."""

    def sideways(lean, flip):
        return lambda phase: place(place(person(PURPLE, walking(phase), shield=True), rotate=lean), flip=flip)

    views = (
        sideways(4, False),
        sideways(-5, True),
        sideways(4, True),
        sideways(-5, False),
        lambda phase: _facing_camera(phase, True),
        lambda phase: _facing_camera(phase, False),
    )
    ground_shadow = ellipse(31, 61, 16, 5, halo(BLACK, 0.8))
    return [
        ground_shadow + outline(place(view(phase), 30, 60, 1.4), 0.6, CREAM)
        for view in views
        for phase in spread(0, 0.8, 5)
    ]


def _eye():
    lid = path("M-48 0Q0 -50 48 0Q0 50 -48 0Z", CREAM, stroke=INK, stroke_width=3)
    return lid + circle(0, 0, 21, ball(BLUE)) + circle(0, 0, 10, INK) + circle(-7, -8, 5, WHITE)


def _boot():
    leather = path(
        "M-28 -44H12V2Q18 12 40 18Q48 24 46 36H-30Z", lit(lighter(WOOD, 0.35)), stroke=INK, stroke_width=2
    )
    return leather + rect(-32, -48, 48, 14, metal(GOLD), 4) + rect(-32, 34, 80, 10, CREAM, 4)


def _order(colour, symbol):
    """A plaque whose foot is left free for a caption."""
    return (
        panel(44, 44, colour, 0)
        + place(icon(symbol, 31), 6.5, 1.5)
        + rect(2, 30, 40, 12, INK, 3, opacity=0.7)
    )


def _chip(width, height, symbol):
    """A countdown's plate, with a sign of what is waited for at its left end."""
    plate = rect(0.4, 0.4, width - 0.8, height - 0.8, darker(TEAL, 0.6), 5, stroke=GOLD, stroke_width=0.7)
    light = circle(8.5, height / 2, 8, halo(AMBER, 0.9))
    return plate + light + place(icon(symbol, 13), 2, height / 2 - 6.5)


def pictures():
    """The map, the overview, the hero, and the bars and buttons."""
    folder = "image/mineWars/"
    yield layered(folder + "bg.jpg", WIDTH, HEIGHT, *(unlayered(layer) for layer in _map()))
    yield picture(folder + "Thumbnail.jpg", 480, 320, _thumbnail())
    for country in range(4):
        for level in range(6):
            yield picture(f"{folder}thumb{country}{level}.png", 62, 46, _tile(country, level))
    for country, colour in COUNTRY_COLOURS.items():
        yield picture(f"{folder}territory_{country}.png", 104, 78, _territory(colour))

    yield picture(folder + "topBg.png", 480, 31, place(bar(40), y=31, scale=(1, -1)))
    yield picture(folder + "bottomBar.png", 480, 54, bar(54))
    ring = ellipse(48, 28, 41, 21, stroke=YELLOW, stroke_width=1.8)
    yield picture(
        folder + "circle.png", 96, 56, ellipse(48, 28, 41, 21, YELLOW, opacity=0.2), glow(ring, YELLOW, 2)
    )
    yield sheet(folder + "Clip_soldier.png", 60, 110, _hero_frames(), columns=5)

    buttons = {
        "move": (36, EMERALD, _boot()),
        "attack": (36, CRIMSON, arms.crossed(arms.sword())),
        "dig": (36, AMBER, pickaxe()),
        "around": (36, SAPPHIRE, _eye()),
        "view": (42, TEAL, symbols.chart()),
        "cheer": (42, SAPPHIRE, symbols.drum()),
        "cheer_gold": (42, CRIMSON, symbols.drum(GOLD)),
    }
    for name, (size, colour, symbol) in buttons.items():
        yield button_sheet(f"{folder}Button_{name}.png", size, size, medallion(size, colour, symbol))
    chips = {"dig": (72, 18, pickaxe()), "walk": (72, 18, _boot()), "cheer": (66, 17, symbols.drum())}
    for name, (width, height, symbol) in chips.items():
        yield picture(f"{folder}countdown_{name}.png", width, height, _chip(width, height, symbol))
    orders = (
        (EMERALD, symbols.people(SILVER)),
        (CRIMSON, arms.slanted(arms.bow())),
        (PURPLE, symbols.flame()),
        (SAPPHIRE, arms.horse_head()),
    )
    for number, order in enumerate(orders, 1):
        yield button_sheet(f"{folder}action_{number}.png", 44, 44, _order(*order))
    chosen = rect(4, 4, 44, 44, radius=5, stroke=lighter(YELLOW), stroke_width=2.4)
    yield picture("image/dialog/itemOver.png", 52, 52, glow(chosen, YELLOW, 2, 2))
