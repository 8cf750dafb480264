"""The controls and windows of the main city, under image/city/ unless a folder is named.

bottom_bt: 8 by 3 frames of 50 by 50.  funBottomBg: 480 by 62, with the magic line's groove along its top.
magicLine: 419 by 4.  magicDivide: 8 by 10.  chatBt: 34 by 34.  chatBg: 31 by 19.  buildBt: 44 by 44.
status_taxes, status_training, status_research: 32 by 32.  upgradeBt, upgradeBt_over: 48 by 48.
sys_music_bt, sys_click_bt, sys_close_bt: 40 by 40.  subjectBg, subjectLock: 76 by 76.
seasonBg: 340 by 120.  icon/season: 2 by 2 frames of 110 by 110.  icon/season_frame: 88 by 88.
"""

from kit import arms, beasts, signs, symbols
from kit.effects import outline, textured
from kit.landscape import DAWN, DAY, hills, mountains, sky, sun
from kit.ornaments import corner, gilded, motes
from kit.paint import fade, linear, metal, waves
from kit.palette import (
    AMBER,
    BLACK,
    BLUE,
    BRONZE,
    CRIMSON,
    CYAN,
    EMERALD,
    GOLD,
    GRASS,
    INK,
    LEAF,
    ORANGE,
    PINK,
    PURPLE,
    SAPPHIRE,
    SILVER,
    STRAW,
    TEAL,
    WHITE,
)
from kit.panels import icon, medallion, panel, well, window
from kit.picture import button_sheet, picture, pressed, sheet
from kit.svg import circle, clip, mirrored, place, polygon, rect
from kit.trees import tree

MENU = 50
SEASON = 110


def _menu_face(colour, symbol):
    """The symbol stands proud of its medallion, which leaves room for a caption below."""
    return place(medallion(39, colour), 5.5, 0) + place(icon(symbol, 33), 8.5, 1)


def _menu_faces():
    """Heroes, gear, tasks, alliance, shop, district, campaign and world."""
    gear = arms.slanted(arms.sword()) + place(arms.cuirass(SILVER), scale=0.86)
    entries = (
        (CRIMSON, arms.helmet()),
        (SAPPHIRE, gear),
        (EMERALD, symbols.scroll()),
        (PURPLE, arms.banner(BLUE, GOLD, beasts.eagle())),
        (TEAL, symbols.chest()),
        (AMBER, symbols.gate()),
        (CRIMSON, arms.crossed(arms.sabre())),
        (SAPPHIRE, symbols.chart()),
    )
    return [_menu_face(*entry) for entry in entries]


def _menu_shelf(width, height):
    """A lacquer shelf. At the foot of the stage, its groove lies at y = 260."""
    wood = textured(rect(0, 2, width, height, linear("#5a1c12", "#2a0e0a", "#180808")), (40, 1.5), 0.2)
    carving = rect(0, 2, width, height, waves(GOLD, 16, 0.09)) + rect(
        0, height - 24, width, 24, fade(BLACK, 0, 0.7)
    )
    rail = (
        rect(0, 0, width, 5, INK)
        + rect(0, 0.5, width, 4, metal(angle=180))
        + rect(34, 0.6, 421, 3.8, "#0c0818", 1.9)
    )
    return wood + carving + rail + mirrored(place(corner(26), 0, 4), width / 2)


def _season(leaves, land, heavens, falling):
    """One tree through the year, in a round window."""
    scene = (
        sky(SEASON, 76, heavens)
        + sun(84, 26, 6)
        + mountains(SEASON, 80, 42, "#7890b0")
        + hills(SEASON, 76, SEASON, land, 4)
    )
    scene += place(tree(leaves, 5), 50, 96, 2.5) + (motes(SEASON, SEASON, 50, falling) if falling else "")
    return clip(scene, circle(SEASON / 2, SEASON / 2, SEASON / 2 - 1))


def _seasons():
    winter = ("#5c6c90", "#c8d4e4")
    frames = (
        _season(PINK, GRASS, DAY, PINK),
        _season(LEAF, LEAF, DAY, None),
        _season(ORANGE, STRAW, DAWN, ORANGE),
        _season("#dce8f4", "#dce4f0", winter, WHITE),
    )
    yield sheet("image/icon/season.png", SEASON, SEASON, frames, columns=2)
    yield picture(
        "image/icon/season_frame.png",
        88,
        88,
        circle(44, 44, 43.5, INK),
        gilded(circle(44, 44, 40.5, stroke=metal(), stroke_width=4.5)),
    )
    yield picture("image/city/seasonBg.png", 340, 120, window(340, 120))


def _round_buttons():
    buttons = (
        ("buildBt", 44, TEAL, symbols.mallet()),
        ("status_taxes", 32, CRIMSON, symbols.coins()),
        ("status_training", 32, SAPPHIRE, arms.helmet()),
        ("status_research", 32, EMERALD, arms.book(AMBER)),
        ("sys_music_bt", 40, SAPPHIRE, signs.note()),
        ("sys_click_bt", 40, SAPPHIRE, signs.loudspeaker()),
    )
    for name, size, colour, symbol in buttons:
        yield button_sheet(f"image/city/{name}.png", size, size, medallion(size, colour, symbol, 0.62))
    yield picture(
        "image/city/sys_close_bt.png",
        40,
        40,
        circle(20, 20, 15, BLACK, opacity=0.4),
        place(icon(signs.forbidden(), 36), 2, 2),
    )
    yield picture("image/city/chatBt.png", 34, 34, medallion(34, TEAL, signs.speech(), 0.6))
    upgrade = medallion(48, EMERALD, signs.arrow(), 0.6)
    yield picture("image/city/upgradeBt.png", 48, 48, upgrade)
    yield picture("image/city/upgradeBt_over.png", 48, 48, pressed(upgrade))


def pictures():
    """The bottom menu, the round buttons, the seasons and the cells of the city hall."""
    yield button_sheet("image/city/bottom_bt.png", MENU, MENU, *_menu_faces())
    yield picture("image/city/funBottomBg.png", 480, 62, _menu_shelf(480, 62))
    yield picture(
        "image/city/magicLine.png",
        419,
        4,
        rect(0, 0.4, 419, 3.2, linear("#6040e0", "#c060f0", CYAN, angle=90), 1.6),
        rect(1, 0.8, 417, 0.9, WHITE, opacity=0.5),
    )
    yield picture(
        "image/city/magicDivide.png",
        8,
        10,
        outline(polygon([(4, 0.8), (7.2, 5), (4, 9.2), (0.8, 5)], metal()), 0.5),
    )
    yield picture("image/city/chatBg.png", 31, 19, rect(0, 0, 31, 19, BLACK, 4, opacity=0.7))
    yield picture("image/city/subjectBg.png", 76, 76, panel(76, 76, ornament=11))
    yield picture(
        "image/city/subjectLock.png",
        76,
        76,
        well(76, 76),
        place(icon(symbols.padlock(BRONZE), 34), 21, 21, opacity=0.7),
    )
    yield from _round_buttons()
    yield from _seasons()
