"""image/hero/tech.png: 5 by 5 frames of 90 by 90, in which a research has the frame of its `id`."""

from kit import arms, beasts, signs, symbols
from kit.effects import patches
from kit.ornaments import corner, corners, sunburst, vignette
from kit.paint import radial
from kit.palette import (
    AMBER,
    BLUE,
    CREAM,
    CRIMSON,
    CYAN,
    EMERALD,
    GOLD,
    IRON,
    JADE,
    ORANGE,
    PURPLE,
    RED,
    SAPPHIRE,
    SILVER,
    SLATE,
    TEAL,
    WATER,
    YELLOW,
    darker,
    lighter,
)
from kit.panels import icon, rim
from kit.picture import sheet
from kit.svg import clip, place, rect
from kit.tables import rows

SIZE = 90
FRAMES = 25


def _over(back, front):
    """One symbol in front of the lower right of another."""
    return place(back, -8, -6, 0.85) + place(front, 22, 20, 0.55)


# By research key: the backdrop's colour and the symbol.
LOOKS = {
    101: (CRIMSON, signs.arrow(GOLD, 90)),
    102: (EMERALD, beasts.serpent(GOLD)),
    103: (SLATE, symbols.gate()),
    104: (SAPPHIRE, beasts.eagle()),
    105: (PURPLE, symbols.crescent()),
    106: (TEAL, arms.shield(JADE)),
    107: (WATER, beasts.shark()),
    108: (EMERALD, symbols.lotus()),
    201: (CRIMSON, arms.slanted(arms.sword())),
    202: (AMBER, _over(symbols.flame(), symbols.mallet())),
    203: (SAPPHIRE, arms.cuirass(SILVER)),
    204: (AMBER, symbols.scroll()),
    205: (TEAL, symbols.chart()),
    206: (PURPLE, symbols.orb(CYAN)),
    207: (PURPLE, arms.book(RED, sign=symbols.radiant_sun())),
    208: (EMERALD, symbols.drum()),
    209: (CRIMSON, _over(arms.slanted(arms.spear()), symbols.bolt(YELLOW))),
    211: (SLATE, arms.cloak(IRON, CREAM)),
    213: (AMBER, arms.shield(BLUE, sign=beasts.lion())),
    214: (SAPPHIRE, arms.crossed(arms.sabre(grip=ORANGE))),
}


def _tile(colour, symbol, seed):
    light = rect(
        0, 0, SIZE, SIZE, radial(lighter(colour, 0.45), colour, darker(colour, 0.65), y=0.4, radius=0.75)
    )
    clouds = patches(rect(0, 0, SIZE, SIZE, lighter(colour, 0.5), opacity=0.25), (40, 14), 0.4, 4, seed)
    backdrop = light + clouds + place(sunburst(64, CREAM, 14, 0.3), SIZE / 2, 40) + vignette(SIZE, SIZE, 0.4)
    frame = rim(SIZE, SIZE, 3, 1.2) + corners(SIZE, SIZE, corner(14), 1)
    return clip(backdrop, rect(0, 0, SIZE, SIZE, radius=3)) + place(icon(symbol, 64), 13, 7) + frame


def pictures():
    """A research that has no look stops the bake."""
    frames = [""] * FRAMES
    for row in rows("research"):
        frames[row["id"] - 1] = _tile(*LOOKS[row["key"]], row["id"])
    yield sheet("image/hero/tech.png", SIZE, SIZE, frames, columns=5)
