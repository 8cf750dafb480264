"""The hero hall and the screens behind it, under image/hero/.

heroCellBg, heroSelectBg2: 56 by 56.  isTraining: 24.  listArrow: 22 by 10.  topStrip: 352 by 26.
barBg: 190 by 20, with barGreen and barYellow 3 inside.  lock, u31_original, u32_original: 16.  fosterArrow: 36.
token: 2 frames of 24.  formationBg: 216 by 216, at 107, 42 of the stage.  open: 58.  formationCell: 59 by 57.
formationMark: 16.  equipsBg: 282 by 216, at 20, 42.  equipBg: 65.  equipEffect: 60 by 16.  putAll: 108 by 36.
"""

from kit import arms, signs, symbols
from kit.effects import glow, inner_shadow, outline, relief, textured, tinted
from kit.landscape import ground, tufts
from kit.ornaments import corner, corners, gilded, motes, sunburst, vignette
from kit.paint import fade, halo, linear, metal, radial
from kit.palette import (
    AMBER,
    BLACK,
    BRONZE,
    CREAM,
    CRIMSON,
    CYAN,
    EARTH,
    EMERALD,
    GOLD,
    GRASS,
    JADE,
    LACQUER,
    RED,
    SAPPHIRE,
    STONE,
    TEAL,
    WHITE,
    YELLOW,
    darker,
    lighter,
)
from kit.panels import button_face, gloss, icon, inset_rect, medallion, rim, well
from kit.picture import button_sheet, picture, sheet
from kit.svg import circle, clip, ellipse, join, line, place, polygon, rect

BOARD = 216
ARMOURY = (282, 216)

# The centre of each equipment slot within equipsBg, and what it takes.
SLOTS = (
    (56, 92, arms.slanted(arms.sword())),
    (140, 108, arms.cuirass()),
    (196, 178, arms.horse_head()),
    (226, 92, arms.cloak()),
    (85, 178, arms.book()),
    (139, 36, arms.banner()),
)


def _chosen_rim(size):
    edge = inset_rect(size, size, 2, radius=5, stroke=lighter(YELLOW, 0.3), stroke_width=2)
    return glow(edge, YELLOW, 1.2) + corners(size, size, corner(14), 0.5)


def _board():
    """A drill ground with nine flagstones, and chevrons that point at the enemy."""
    field = ground(f"M0 0H{BOARD}V{BOARD}H0Z", darker(GRASS, 0.42), 3)
    paths = join(
        rect(36 + 72 * i - 5, 31, 10, 144, EARTH, opacity=0.3)
        + rect(36, 31 + 72 * i - 5, 144, 10, EARTH, opacity=0.3)
        for i in range(3)
    )
    slab = rect(-29, -29, 58, 58, linear(darker(STONE, 0.5), darker(STONE, 0.68)), 5)
    slab += place(icon(symbols.padlock(STONE), 20), -10, -10, opacity=0.3)
    slabs = join(place(slab, 36 + 72 * column, 31 + 72 * row) for column in range(3) for row in range(3))
    grass = tufts([(72 * column, 68 + 72 * row) for column in (1, 2) for row in range(2)], darker(GRASS, 0.2))
    chevrons = join(
        line([(x, 207), (x + 4, 209.8), (x, 212.6)], GOLD, 1.4, opacity=x / 220) for x in range(24, 200, 10)
    )
    scene = (
        field
        + paths
        + outline(relief(textured(slabs, 5, 0.25), 1), 0.7)
        + grass
        + vignette(BOARD, BOARD, 0.4)
    )
    return (
        clip(scene, inset_rect(BOARD, BOARD, 0, radius=4))
        + chevrons
        + inset_rect(BOARD, BOARD, 0.5, radius=4, stroke=BRONZE, stroke_width=1)
    )


def _open_place(size):
    floor = inset_rect(size, size, 1, radial(lighter(JADE, 0.1), darker(JADE, 0.65), radius=0.7), 5)
    sign = circle(size / 2, size / 2, 19, stroke=GOLD, stroke_width=0.8, opacity=0.6)
    sign += place(icon(signs.plus(), 22), size / 2 - 11, size / 2 - 11, opacity=0.85)
    return inner_shadow(floor, 3, 0.7) + sign + rim(size, size, 5, 1.5)


def _preview():
    spots = (
        rect(4.5 + 18 * column, 3.5 + 18 * row, 14, 14, WHITE, 2, opacity=0.08)
        for column in range(3)
        for row in range(3)
    )
    return well(59, 57) + join(spots)


def _armoury():
    """A lit alcove in which the five outer slots are chained to the armour in the middle."""
    width, height = ARMOURY
    middle = SLOTS[1][:2]
    wall = rect(0, 0, width, height, radial(lighter(LACQUER, 0.3), darker(LACQUER, 0.55), radius=0.7), 4)
    light = place(sunburst(170, GOLD, 20, 0.22), *middle) + ellipse(*middle, 100, 100, halo(AMBER, 0.4))
    rings = join(circle(*middle, radius, stroke=GOLD, stroke_width=0.7, opacity=0.4) for radius in (84, 89))
    links = join(line([middle, (x, y)], GOLD, 2.2, opacity=0.55) for x, y, _ in SLOTS)
    scene = textured(wall, (40, 2), 0.12) + light + rings + links + motes(width, height, 30, GOLD)
    hollows = (
        place(
            well(65, 65, edge=GOLD) + place(tinted(icon(sign, 46), CREAM, 1), 9.5, 9.5, opacity=0.16),
            x - 32.5,
            y - 32.5,
        )
        for x, y, sign in SLOTS
    )
    edge = inset_rect(width, height, 0.5, radius=4, stroke=BRONZE, stroke_width=1)
    return clip(scene, inset_rect(width, height, 0, radius=4)) + edge + join(hollows)


def _list_pictures():
    yield picture(
        "image/hero/heroCellBg.png",
        56,
        56,
        well(56, 56),
        place(tinted(icon(arms.helmet(), 34), CYAN, 1), 11, 11, opacity=0.08),
    )
    yield picture("image/hero/heroSelectBg2.png", 56, 56, _chosen_rim(56))
    yield picture("image/hero/isTraining.png", 24, 24, medallion(24, EMERALD, symbols.hourglass(), 0.62))
    yield picture(
        "image/hero/listArrow.png", 22, 10, gilded(polygon([(11, 1), (20, 9), (11, 6.5), (2, 9)], metal()))
    )


def _bars():
    band = rect(0, 0, 352, 26, linear(lighter(LACQUER, 0.12), darker(LACQUER, 0.4)), 4)
    yield picture(
        "image/hero/topStrip.png",
        352,
        26,
        band,
        inset_rect(352, 26, 0.4, radius=4, stroke=BRONZE, stroke_width=0.8),
    )
    yield picture("image/hero/barBg.png", 190, 20, well(190, 20, 5, edge=GOLD))
    yield picture("image/hero/barGreen.png", 184, 14, gloss(184, 14, "#2c8034", 2.5))
    yield picture("image/hero/barYellow.png", 184, 14, gloss(184, 14, "#b8801c", 2.5))


def _marks():
    yield picture("image/hero/lock.png", 16, 16, icon(symbols.padlock(), 16))
    yield picture("image/hero/u31_original.png", 16, 16, icon(signs.arrow("#f05040", 180), 16))
    yield picture("image/hero/u32_original.png", 16, 16, icon(signs.arrow("#60e050"), 16))
    yield picture("image/hero/fosterArrow.png", 36, 36, icon(signs.arrow(GOLD, 90), 36))
    missing = circle(12, 12, 10.5, darker(TEAL, 0.6), stroke=BRONZE, stroke_width=0.9)
    missing += place(tinted(icon(arms.helmet(), 14), CREAM, 1), 5, 5, opacity=0.2)
    yield sheet(
        "image/hero/token.png", 24, 24, [medallion(24, CRIMSON, arms.helmet(), 0.62), missing], columns=2
    )


def pictures():
    """The list of heroes, training, fostering, formations and equipment."""
    yield from _list_pictures()
    yield from _bars()
    yield from _marks()
    yield picture("image/hero/formationBg.png", BOARD, BOARD, _board())
    yield picture("image/hero/open.png", 58, 58, _open_place(58))
    yield picture("image/hero/formationCell.png", 59, 57, _preview())
    yield picture("image/hero/formationMark.png", 16, 16, icon(arms.shield(RED), 16))
    yield picture("image/hero/equipsBg.png", *ARMOURY, _armoury())
    yield picture("image/hero/equipBg.png", 65, 65, well(65, 65))
    yield picture("image/hero/equipEffect.png", 60, 16, rect(0, 0, 60, 16, fade(BLACK, 0.55, 0.88)))
    yield button_sheet("image/hero/putAll.png", 108, 36, button_face(108, 36, SAPPHIRE))
