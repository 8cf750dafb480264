"""The icon of every gear type and the frames of the qualities 2 to 6, all 96 by 96."""

from kit import arms, beasts, signs, symbols
from kit.effects import blur, outline, relief, shadow, textured
from kit.ornaments import cloud_scroll, corner, corners, sparkle, sunburst
from kit.paint import ball, lit, pattern, radial, scales, tube, waves
from kit.palette import (
    AMBER,
    BLUE,
    BRONZE,
    CREAM,
    CRIMSON,
    CYAN,
    EARTH,
    EMERALD,
    GOLD,
    GREEN,
    INK,
    IRON,
    JADE,
    LEAF,
    ORANGE,
    PARCHMENT,
    PURPLE,
    QUALITY_COLOURS,
    RED,
    SAPPHIRE,
    SILVER,
    SLATE,
    STRAW,
    WATER,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
)
from kit.panels import inset_rect, rim
from kit.picture import picture
from kit.svg import circle, join, line, place, rect, spread
from kit.tables import rows

SIZE = 96
_ICE = "#a8e4f8"
_NIGHT = "#3c3060"
_FLAME = "#e84820"
_SNOW = "#eef0f4"
_HEMP = "#c0ac84"


def _weapons():
    upright = {
        1: arms.sword(lighter(WOOD), WOOD, STRAW),
        2: arms.sabre(IRON, IRON, WOOD),
        3: arms.sword(SILVER, IRON, WOOD),
        4: arms.spear(IRON, IRON),
        5: arms.axe(IRON, BRONZE),
        6: arms.glaive(SILVER, IRON),
        7: arms.sword(SILVER, BRONZE, GREEN, 6),
        8: arms.spear(grip=RED),
        9: arms.sabre("#78b0f0", SILVER, BLUE),
        10: arms.bow(PARCHMENT),
        11: arms.glaive("#c090f0", SILVER, _NIGHT),
        12: arms.axe(GOLD, ORANGE, RED),
        13: arms.sabre(_FLAME, GOLD, INK),
        208: arms.sword(JADE, GOLD, EMERALD),
        214: arms.spear(_ICE, SILVER, BLUE),
        216: arms.hammer("#8878c8"),
        220: arms.bow(GOLD, CREAM),
        224: arms.glaive(_FLAME, GOLD, CRIMSON),
    }
    return {number: arms.slanted(weapon) for number, weapon in upright.items()}


def _armours():
    rings = pattern(4, 4, rect(0, 0, 4, 4, INK) + circle(2, 2, 1.8, stroke=SILVER, stroke_width=0.9))
    wicker = pattern(6, 6, rect(0, 0, 6, 6, STRAW) + line("M0 0L6 6M6 0L0 6", WOOD, 0.9))
    return {
        14: arms.cuirass(_HEMP, WOOD, _HEMP, False),
        15: arms.cuirass(STRAW, WOOD, wicker, False),
        16: arms.cuirass(WOOD, BRONZE, WOOD),
        17: arms.cuirass(IRON, IRON, rings, False),
        18: arms.cuirass(BRONZE, BRONZE, lit(BRONZE), sign=symbols.coin(BRONZE)),
        19: arms.cuirass(SILVER, IRON),
        20: arms.cuirass("#88c8a0", SILVER),
        21: arms.cuirass(SILVER, BLUE, sign=symbols.drop()),
        22: arms.cuirass("#607040", BRONZE, scales("#607040", 15)),
        23: arms.cuirass(ORANGE, IRON, sign=beasts.tiger(ORANGE)),
        24: arms.cuirass(_NIGHT, SILVER, sign=symbols.crescent(PURPLE)),
        25: arms.cuirass(GOLD, sign=symbols.radiant_sun(RED)),
        26: arms.cuirass(_FLAME, sign=beasts.eagle(RED)),
        209: arms.cuirass(EMERALD, sign=symbols.crystal(JADE)),
        215: arms.cuirass(BLUE, SILVER, sign=symbols.crystal(BLUE)),
        217: arms.cuirass(PURPLE, CREAM, sign=symbols.skull(IRON)),
        223: arms.cuirass(AMBER, sign=beasts.lion(RED)),
        225: arms.cuirass(CRIMSON, surface=scales(RED, 12), sign=beasts.dragon(RED)),
    }


def _spots(colour, size, radius):
    """A paint of staggered dots."""
    return pattern(size, size, join(circle(size * at, size * at, radius, colour) for at in (0.25, 0.75)))


def _horses():
    horse = arms.horse_head
    return {
        27: horse(EARTH, WOOD, STRAW),
        28: horse("#a0a4a8", IRON, WOOD),
        29: horse(CREAM, WOOD, WOOD, _spots(WOOD, 22, 4.5)),
        30: horse("#44404c", INK, RED),
        31: horse(WOOD, INK, GREEN),
        32: horse("#a05828", YELLOW, WOOD),
        33: horse(STRAW, _SNOW, JADE),
        34: horse(_SNOW, _ICE, BLUE),
        35: horse(WOOD, INK, BLUE, barding=SILVER),
        36: horse(_NIGHT, PURPLE, SILVER),
        37: horse(SLATE, YELLOW, CYAN, barding=PURPLE),
        38: horse(GOLD, CREAM, RED, barding=GOLD),
        39: horse("#402420", ORANGE, GOLD, barding=_FLAME),
        210: horse("#5890d0", _SNOW, SILVER),
        218: horse("#b898d8", _SNOW),
        226: horse(RED, INK, barding=GOLD),
    }


def _cloaks():
    cloak = arms.cloak
    straws = pattern(3, 12, line("M1 0V9", WOOD, 0.7))
    return {
        40: cloak(_HEMP, WOOD),
        41: cloak(STRAW, WOOD, straws, STRAW),
        42: cloak(PARCHMENT, EARTH, fur=CREAM),
        43: cloak(WOOD, BRONZE),
        44: cloak(LEAF, WOOD, scales(LEAF, 11)),
        45: cloak(IRON, WOOD, fur=SILVER),
        46: cloak(JADE),
        47: cloak(WATER, SILVER, waves(WHITE, 14, 0.7)),
        48: cloak(SAPPHIRE, SILVER, fur=_SNOW),
        49: cloak(_NIGHT, GOLD, _spots(YELLOW, 13, 1.1)),
        50: cloak("#188878", GOLD, _spots(ball(BLUE), 16, 3.4)),
        51: cloak(GOLD, RED, waves(RED, 14, 0.6)),
        52: cloak(_FLAME, GOLD, scales(_FLAME, 12), YELLOW),
        211: cloak("#78a8e8", _SNOW, waves(WHITE, 22, 0.6)),
        219: cloak("#b8a0e0", SILVER, fur=_SNOW),
    }


def _slats(colour, count, across):
    """A book of strips on two cords: bamboo, palm leaf or gold plate."""
    width = 80 / count
    writing = {"stroke_dasharray": "4 5", "opacity": 0.7}
    strips = (
        rect(x, -40, width - 1, 80, tube(colour), 2)
        + line([(x + width / 2, -18), (x + width / 2, 18)], INK, 3, **writing)
        for x in spread(-40, 40 - width, count)
    )
    return place(join(strips) + line("M-42 -26H41M-42 26H41", RED, 2.6), rotate=78 if across else -10)


def _books():
    book, scroll = arms.book, symbols.scroll
    return {
        53: place(_slats(_HEMP, 5, True), scale=(1.05, 0.7)),
        54: _slats(STRAW, 8, False),
        55: scroll(WOOD),
        56: book("#504840", _HEMP),
        57: book(WOOD, STRAW, symbols.leaf()),
        58: book("#489888", CREAM, place(cloud_scroll(WHITE, 3), scale=2.4)),
        59: scroll(JADE, sign=symbols.orb()),
        60: book(SAPPHIRE, SILVER, symbols.drop(CYAN)),
        61: scroll(BLUE, "#242c68", signs.five_star()),
        62: book(PURPLE, GOLD, symbols.bolt()),
        63: scroll(PURPLE, _NIGHT, symbols.crescent()),
        64: _slats(GOLD, 4, True),
        65: book(CRIMSON, GOLD, symbols.flame()),
        212: book(BLUE, GOLD, symbols.crystal()),
        221: book(AMBER, CREAM, symbols.radiant_sun(YELLOW)),
    }


def _banners():
    banner = arms.banner
    return {
        66: banner(_HEMP, _HEMP, cut="square"),
        67: banner(SLATE, CREAM, cut="pennant"),
        68: banner(WOOD, CREAM, arms.crossed(arms.spear())),
        69: banner(RED, CREAM, arms.helmet(SILVER), "square"),
        70: banner(GREEN, STRAW, beasts.stag()),
        71: banner(PARCHMENT, GREEN, beasts.serpent(GREEN)),
        72: banner(WOOD, GOLD, beasts.bull(CREAM), "square"),
        73: banner(BLUE, SILVER, beasts.eagle(SILVER)),
        74: banner(WATER, CREAM, beasts.shark(), "square"),
        75: banner(_NIGHT, ORANGE, beasts.tiger(ORANGE), "flame"),
        76: banner(PURPLE, GOLD, beasts.elephant(), "square"),
        77: banner(CRIMSON, GOLD, beasts.lion(), "square"),
        78: banner(RED, GOLD, beasts.dragon(), "flame"),
        213: banner(SAPPHIRE, SILVER, beasts.wolf()),
        222: banner(AMBER, CREAM, beasts.eagle(YELLOW), "flame"),
        227: banner(PURPLE, GOLD, symbols.crown(), "flame"),
    }


def _icon(item, quality):
    """The item on a ground of its quality's colour; the finer it is, the more it shines."""
    colour = QUALITY_COLOURS[quality]
    ground = textured(
        rect(
            0,
            0,
            SIZE,
            SIZE,
            radial(darker(colour, 0.25), darker(colour, 0.62), darker(colour, 0.88), radius=0.72),
        ),
        14,
        0.3,
        quality,
    )
    finished = shadow(outline(relief(item, 1.4, 0.55, 0.45), 1.4), 2.5, 2, 3)
    rays = sunburst(66, lighter(colour, 0.4), 14, 0.12 * quality) if quality > 2 else ""
    glints = join(
        sparkle(x, y, size) for x, y, size in ((20, 20, 7), (78, 70, 6), (72, 14, 4))[: max(0, quality - 3)]
    )
    return ground + place(rays + finished, SIZE / 2, SIZE / 2, 0.84) + glints + rim(SIZE, SIZE, 0, 1.2, IRON)


def _quality_frame(quality):
    colour = QUALITY_COLOURS[quality]
    light = blur(inset_rect(SIZE, SIZE, 3, stroke=colour, stroke_width=5, opacity=0.8), 2.5)
    return (
        light
        + rim(SIZE, SIZE, 3, 3, colour)
        + corners(SIZE, SIZE, corner(8 + 3 * quality, lighter(colour) if quality < 5 else GOLD), 1)
    )


def pictures():
    """A gear type that has no drawing here stops the bake."""
    items = _weapons() | _armours() | _horses() | _cloaks() | _books() | _banners()
    for row in rows("gear"):
        number = row["id"] % 1000
        yield picture(f"image/icon/commods/{number}.jpg", SIZE, SIZE, _icon(items[number], row["color"]))
    for quality in range(2, 7):
        yield picture(f"image/icon/commods/color{quality}.png", SIZE, SIZE, _quality_frame(quality))
