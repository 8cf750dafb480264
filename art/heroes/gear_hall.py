"""The gear hall and the screens behind it, under image/gear/ unless a folder is named.

categoryTab/n1 to n7, o1 to o7: 28 by 28.  equiped: 20.  detailBg: 284 by 104.  labelBg: 130 by 24.
icon/scouts: 4 by 2 frames of 96 by 96.  icon/scoutBg: 1 by 2 frames of the same.
"""

from common.portraits import SIZE, portrait
from kit import arms, signs, symbols
from kit.busts import BROWN, BROWN_HAIR, FAIR, TAN, WHITE_HAIR, Look
from kit.effects import tinted, toned
from kit.ornaments import divider, vignette
from kit.paint import radial, waves
from kit.palette import (
    AMBER,
    BLUE,
    CREAM,
    CRIMSON,
    EARTH,
    EMERALD,
    GOLD,
    JADE,
    LACQUER,
    PINK,
    PURPLE,
    SILVER,
    STRAW,
    TEAL,
    WOOD,
    darker,
    lighter,
)
from kit.panels import icon, medallion, panel, well
from kit.picture import picture, sheet
from kit.svg import place, rect

CATEGORIES = (
    symbols.chest(),
    arms.slanted(arms.sword()),
    arms.cuirass(SILVER),
    arms.horse_head(),
    arms.cloak(),
    arms.book(),
    arms.banner(),
)


def _weaver(outfit, cloth, hat, hairstyle, mood, **details):
    return Look(outfit, cloth, GOLD, hat, hairstyle, skin=FAIR, jaw="fine", mood=mood, female=True, **details)


# From the humblest to the master: those who seek horses, then those who seek cloaks.
SCOUTS = (
    Look("jerkin", EARTH, STRAW, "straw", skin=TAN, jaw="round", mood="kind"),
    Look("robe", EMERALD, GOLD, "turban", beard="moustache", skin=BROWN, mood="sly"),
    Look("furs", WOOD, SILVER, "pelt", beard="short", hair=BROWN_HAIR, skin=TAN, mood="stern"),
    Look("furs", CRIMSON, GOLD, "fur", beard="long", hair=WHITE_HAIR, old=True),
    _weaver("jerkin", PINK, None, "buns", "kind"),
    Look("robe", AMBER, CREAM, "scholar", beard="goatee", jaw="round", mood="kind"),
    _weaver("gown", BLUE, "pin", "long", "calm"),
    _weaver("gown", PURPLE, "tiara", "long", "stern", hair=WHITE_HAIR),
)


def _scout(index):
    """A portrait with a star for each level."""
    stars = (place(icon(signs.five_star(), 15), 2, 2 + 14 * star) for star in range(index % 4 + 1))
    return [portrait(SCOUTS[index], None, index), *stars]


def _vacancy(tone, symbol):
    wall = rect(0, 0, SIZE, SIZE, radial(lighter(tone, 0.1), darker(tone, 0.55), radius=0.7))
    shape = place(tinted(icon(symbol, 66), CREAM, 1), 15, 15, opacity=0.16)
    return wall + rect(0, 0, SIZE, SIZE, waves(GOLD, 16, 0.07)) + shape + vignette(SIZE, SIZE, 0.4)


def pictures():
    """The categories, the plates of a gear's card, and the scouts."""
    for tab, symbol in enumerate(CATEGORIES, 1):
        yield picture(f"image/gear/categoryTab/n{tab}.png", 28, 28, toned(icon(symbol, 28), 0.85, 0.55))
        yield picture(f"image/gear/categoryTab/o{tab}.png", 28, 28, icon(symbol, 28))
    yield picture("image/gear/equiped.png", 20, 20, medallion(20, JADE, signs.tick(), 0.6))
    yield picture(
        "image/gear/detailBg.png",
        284,
        104,
        panel(284, 104, darker(TEAL, 0.3), 0),
        place(divider(260), 142, 31),
    )
    yield picture("image/gear/labelBg.png", 130, 24, well(130, 24, 6, LACQUER, GOLD))
    yield sheet("image/icon/scouts.jpg", SIZE, SIZE, map(_scout, range(len(SCOUTS))), columns=4)
    yield sheet(
        "image/icon/scoutBg.jpg",
        SIZE,
        SIZE,
        [_vacancy(LACQUER, arms.horse_head()), _vacancy(TEAL, arms.cloak())],
    )
