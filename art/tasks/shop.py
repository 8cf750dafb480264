"""The lucky wheel, the treasure boxes and the gold on sale.

turntable/stand: 466 by 266, for the stage's corner at 6, 6.  bg: 60 by 60; select: 72 by 72; reward: 3 by 3
of 60 by 60; line: 125 by 2; glodBg: 92 by 26; selectBg: 380 by 230; buySelected, buyUnselected: 300 by 52.
treasure/1 to 6: 70 by 70; x1, x2, z1, z2: 28 by 28; sliderMaxBg: 245 by 16; pointer: 64 by 44.
prepaid/itemBg: 140 by 95; 1 to 5: 72 by 56.
"""

from kit import arms, symbols
from kit.effects import glow, outline, toned
from kit.ornaments import crest, gem, motes, sparkle, sunburst, vignette
from kit.paint import halo, linear, metal, radial
from kit.palette import (
    AMBER,
    BRONZE,
    CRIMSON,
    CYAN,
    EMERALD,
    GOLD,
    INK,
    JADE,
    LACQUER,
    PURPLE,
    RED,
    SAPPHIRE,
    SILVER,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
)
from kit.panels import centred, icon, panel, rim, well, window
from kit.picture import picture, sheet
from kit.svg import circle, clip, join, path, place, rect, spread

SLOT = 60
BOX = 70


def _lamps(left, top, width, height):
    """Small lights all round a rectangle."""
    across = [(x, y) for x in spread(left, left + width, 21) for y in (top, top + height)]
    down = [(x, y) for y in spread(top, top + height, 17)[1:-1] for x in (left, left + width)]
    return [circle(x, y, 4, halo(YELLOW, 0.8)) + circle(x, y, 1.5, WHITE) for x, y in across + down]


def _stand():
    """The log's panel on the left; on the right, the lacquered table that the prizes stand on."""
    hub = join(
        rect(0, 0, 175, 116, radial(lighter(PURPLE, 0.05), darker(PURPLE, 0.7), radius=0.8)),
        place(sunburst(120, YELLOW, count=24, opacity=0.3), 87.5, 28),
        motes(175, 116, 16),
    )
    table = rect(139, 6, 317, 258, linear(CRIMSON, darker(CRIMSON, 0.5)), 8) + place(rim(317, 258, 8), 139, 6)
    return join(
        table,
        _lamps(144, 11, 307, 248),
        place(clip(hub, rect(0, 0, 175, 116, INK, 5)) + rim(175, 116, 5), 210, 77),
        centred(symbols.wheel(), 46, 297.5, 104),
        place(panel(137, 258), 2, 6),
        place(crest(60), 70.5, 9),
    )


def _wheel():
    prizes = (
        symbols.ingot(),
        symbols.crystal(),
        symbols.medal(),
        arms.banner(sign=place(symbols.flame(), scale=0.9)),
        symbols.sheaf(),
        symbols.crown(),
        symbols.coins(),
        symbols.purse(),
        symbols.orb(),
    )
    cell = rect(2, 2, 56, 56, radial(lighter(TEAL, 0.22), darker(TEAL, 0.4), radius=0.7), 6)
    light = rect(8, 8, 56, 56, "none", 7, stroke=lighter(YELLOW, 0.5), stroke_width=3)
    lamp = circle(32, 26, 10, stroke=metal(), stroke_width=1.6)
    yield picture("image/turntable/stand.png", 466, 266, _stand())
    yield picture("image/turntable/bg.png", SLOT, SLOT, cell, place(rim(56, 56, 6, 1.5), 2, 2))
    yield picture(
        "image/turntable/select.png", 72, 72, rect(8, 8, 56, 56, YELLOW, 7, opacity=0.22), glow(light)
    )
    yield sheet("image/turntable/reward.png", SLOT, SLOT, [icon(prize, SLOT) for prize in prizes], columns=3)
    yield picture("image/turntable/line.png", 125, 2, rect(0, 0.5, 114, 1, BRONZE, opacity=0.55))
    yield picture("image/turntable/glodBg.png", 92, 26, well(92, 26, 13))
    yield picture("image/turntable/selectBg.jpg", 380, 230, rect(0, 0, 380, 230, LACQUER), window(380, 230))
    yield picture("image/turntable/buyUnselected.png", 300, 52, rim(300, 52, 8, 1.2, BRONZE), lamp)
    chosen = rect(1, 1, 298, 50, linear(darker(AMBER, 0.35), darker(AMBER, 0.65)), 8)
    yield picture("image/turntable/buySelected.png", 300, 52, chosen, glow(gem(32, 26, 7, JADE), JADE, 2))


def _box(colour, backdrop, shine):
    return join(
        rect(0, 0, BOX, BOX, radial(lighter(backdrop, 0.2), darker(backdrop, 0.65), radius=0.75)),
        place(sunburst(50, shine, opacity=0.4), 35, 32),
        centred(symbols.chest(colour), 54, 35, 32),
        sparkle(14, 16, 4, shine),
        vignette(BOX, BOX, 0.4),
        rim(BOX, BOX, 0, 1.5),
    )


def _boxes():
    looks = (
        (WOOD, TEAL, AMBER),
        (SILVER, SAPPHIRE, WHITE),
        (RED, AMBER, YELLOW),
        (JADE, EMERALD, CYAN),
        (GOLD, CRIMSON, YELLOW),
        (PURPLE, PURPLE, YELLOW),
    )
    for number, look in enumerate(looks, 1):
        yield picture(f"image/treasure/{number}.jpg", BOX, BOX, _box(*look))
    for number, sign in enumerate((symbols.ingot(), symbols.chest()), 1):
        yield picture(f"image/treasure/x{number}.png", 28, 28, toned(icon(sign, 28), 0.8, 0.35))
        yield picture(f"image/treasure/z{number}.png", 28, 28, icon(sign, 28))

    pin = outline(path("M32 40 L22 25 A12 12 0 1 1 42 25 Z", metal()), 0.8) + gem(32, 18, 7, RED)
    yield picture("image/treasure/sliderMaxBg.png", 245, 16, place(well(186, 16, 8), 27))
    yield picture("image/treasure/pointer.png", 64, 44, pin)


def _hoard(size):
    """A heap of ingots; the largest ones spill from a chest."""
    spots = ((36, 36), (22, 41), (50, 41), (36, 45))
    chest = centred(symbols.chest(), 30 + 4 * size, 36, 26) if size > 3 else ""
    ingots = [centred(symbols.ingot(), 34 - 3 * min(size, 4), x, y) for x, y in spots[:size]]
    return join(circle(36, 30, 26, halo(YELLOW, 0.12 * size)), chest, ingots, sparkle(56, 14, 2 + size * 0.7))


def pictures():
    yield from _wheel()
    yield from _boxes()
    yield picture("image/prepaid/itemBg.png", 140, 95, place(panel(138, 92, LACQUER, 12), 1, 1))
    for size in range(1, 6):
        yield picture(f"image/prepaid/{size}.png", 72, 56, _hoard(size))
