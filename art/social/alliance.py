"""The alliance's halls: its panel and standard, the rows of its lists, and its technologies.

alliance/panel: 468 by 244.  standard: 132 by 150, with the badge's centre at 66, 59.  memberRow: 422 by 30.
applicantRow: 422 by 46.  divider: 300 by 8.  tab_*: 24 by 24.  dialog/groupCellBg: 69 by 69.
dialog/banner: 92 by 24.  hero/recruitBg2: 420 by 30.  icon/alliance_tech: 4 by 3 frames of 90 by 90.
"""

from kit import arms, symbols
from kit.effects import inner_shadow, outline, shadow, textured, toned
from kit.ornaments import corner, corners, divider, gem, sunburst, tassel, vignette
from kit.paint import halo, linear, metal, radial, tube, waves
from kit.palette import (
    AMBER,
    BRONZE,
    CREAM,
    CRIMSON,
    EMERALD,
    GOLD,
    INK,
    JADE,
    LACQUER,
    PURPLE,
    RED,
    SAPPHIRE,
    SILVER,
    SLATE,
    TEAL,
    WATER,
    darker,
    lighter,
)
from kit.panels import centred, icon, inset_rect, panel, rim, strip, well
from kit.picture import picture, sheet
from kit.svg import circle, join, line, mirrored, path, place, rect

TECH = 90


def _standard():
    """A swallow-tailed silk hanging from a gilded rod."""
    shape = "M12 7H120V146L66 130L12 146Z"
    folds = linear(*(darker(CRIMSON, shade) for shade in (0.6, 0.15, 0.35, 0.65)), angle=90)
    weave = textured(path(shape, folds), (2, 40), 0.12) + path(shape, waves(GOLD, 14, 0.08))
    silk = inner_shadow(weave, 5, 0.6)
    hem = line("M16 8V140.5L66 126L116 140.5V8", metal(), 1.6)
    rod = rect(5, 3, 122, 6, tube(GOLD, 180), 3)
    finial = place(tassel(20), 6, 9) + gem(6, 6, 4, JADE)
    return join(
        shadow(outline(silk, 0.8) + hem, 1.5),
        circle(66, 59, 54, halo(GOLD, 0.5)),
        outline(rod, 0.7),
        mirrored(finial, 66),
    )


def _row(width, height):
    field = linear(darker(TEAL, 0.55), darker(TEAL, 0.85))
    return join(
        inset_rect(width, height, 0.5, field, 5),
        inset_rect(width, height, 0.6, radius=5, stroke=BRONZE, stroke_width=0.8, opacity=0.75),
    )


def _heading(width, height):
    """A ribbon with notched ends."""
    shape = f"M1 2H{width - 1}l-6 {height / 2 - 2}l6 {height / 2 - 2}H1l6 {2 - height / 2}Z"
    return outline(path(shape, linear(lighter(LACQUER, 0.25), LACQUER), stroke=GOLD, stroke_width=0.7), 0.5)


def _tech(colour, symbol):
    """A symbol within a golden ring, on a lacquered tile."""
    middle = TECH / 2
    ground = radial(lighter(colour, 0.4), colour, darker(colour, 0.6), radius=0.6)
    return join(
        rect(0, 0, TECH, TECH, darker(colour, 0.65), 4),
        rect(0, 0, TECH, TECH, waves(GOLD, 12, 0.14), 4),
        vignette(TECH, TECH, 0.4),
        circle(middle, middle, 38, ground, stroke=INK, stroke_width=4),
        place(sunburst(38, CREAM, 16, 0.4), middle, middle),
        circle(middle, middle, 38, stroke=metal(), stroke_width=2.2),
        centred(symbol, 58, middle, middle - 1),
        rim(TECH, TECH, 4, 1.2),
        corners(TECH, TECH, corner(14), 1),
    )


def _techs():
    """In the order of their ids."""
    looks = (
        (TEAL, symbols.people()),
        (AMBER, symbols.chest()),
        (EMERALD, arms.book(RED, sign=arms.helmet())),
        (CRIMSON, arms.banner(SAPPHIRE, sign=arms.crossed(arms.sword()))),
        (SLATE, arms.shield(sign=symbols.gate())),
        (WATER, symbols.sheaf()),
        (SAPPHIRE, symbols.chart()),
        (SLATE, place(symbols.ingot(SILVER), -4, 16, 0.85) + place(symbols.mallet(), 10, -16, 0.68)),
        (CRIMSON, symbols.medal()),
        (PURPLE, symbols.crown()),
    )
    return [_tech(*look) for look in looks] + ["", ""]


def pictures():
    yield picture("image/alliance/panel.png", 468, 244, panel(468, 244))
    yield picture("image/alliance/standard.png", 132, 150, _standard())
    yield picture("image/alliance/memberRow.png", 422, 30, _row(422, 30))
    yield picture("image/alliance/applicantRow.png", 422, 46, _row(422, 46))
    yield picture("image/alliance/divider.png", 300, 8, place(divider(300), 150, 4))
    for name, symbol in (("hero", symbols.people()), ("email", symbols.letter())):
        yield picture(f"image/alliance/tab_{name}_n.png", 24, 24, toned(icon(symbol, 24), 0.85, 0.45))
        yield picture(f"image/alliance/tab_{name}_o.png", 24, 24, icon(symbol, 24))
    yield picture("image/dialog/groupCellBg.png", 69, 69, well(69, 69, 8))
    yield picture("image/dialog/banner.png", 92, 24, _heading(92, 24))
    yield picture("image/hero/recruitBg2.png", 420, 30, strip(420, 30))
    yield sheet("image/icon/alliance_tech.png", TECH, TECH, _techs(), columns=4)
