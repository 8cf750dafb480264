"""The campaign index.

indexCampaign1 to 3: 114 by 126, with a portrait's window about 57, 53 and a name plate from y 85.
indexBg: 570 by 360.  indexLine: 34 by 20.  indexCurrPage, indexOtherPage: 17 by 17.
dialog/progressBg: 92 by 12; progress_blue: 88 by 8.
"""

import random

from kit import arms, signs, symbols
from kit.buildings import FORT, rampart, tower
from kit.effects import confined, glow, shadow, tinted, toned
from kit.iso import at
from kit.landscape import jagged, water
from kit.ornaments import crest, gem, vignette
from kit.paint import ball, fade, linear
from kit.palette import (
    BLACK,
    BRONZE,
    CREAM,
    CRIMSON,
    GOLD,
    INK,
    IRON,
    LACQUER,
    PARCHMENT,
    RED,
    SAPPHIRE,
    SILVER,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    darker,
)
from kit.panels import centred, emboss, gloss, lacquer, panel, parchment, rim, well
from kit.picture import layered, picture
from kit.regions import steady, tiled_grain, within
from kit.svg import circle, join, line, mask, mirrored, place, polygon, rect, smooth, star
from kit.trees import fir, grove, scatter, tree

_WIDTH, _HEIGHT = 570, 360
_TILE = 114, 126
_WINDOW = 25, 21, 64, 64


def _inked_peak(seed):
    """A mountain as a map maker draws it: an outline, a ridge, and hatching down the shaded flank."""
    chance = random.Random(seed)
    summit = (chance.uniform(-3, 3), chance.uniform(-30, -22))
    left, right = jagged([(-22, 0), summit], 0.1, chance), jagged([summit, (22, 0)], 0.1, chance)
    ridge = jagged([summit, (chance.uniform(-2, 5), 0)], 0.16, chance)
    hatching = join(
        line([(x + 1, y + 1), (x + 4 - y * 0.1 + step, y + 4 + step * 0.5)], INK, 0.6)
        for step, (x, y) in enumerate(ridge[1:-1])
    )
    return join(
        polygon(left + right, linear((0, CREAM, 1), (0.8, PARCHMENT, 1), (1, PARCHMENT, 0))),
        polygon(right + ridge[::-1], fade(darker(WOOD, 0.3), 0.8, 0.1)),
        hatching,
        line(ridge[:-1], INK, 0.8),
        line(left + right, INK, 1.2),
    )


def _chart():
    """A general's map of the realm, in brown ink."""
    banks = [(-10, 190), (90, 205), (190, 178), (300, 200), (400, 182), (480, 230), (580, 250)]
    river = smooth(banks + [(x, y + 9 + x / 50) for x, y in banks[::-1]], closed=True)
    ranges = [
        spot
        for area in ((50, 54, 470, 38, 44), (130, 296, 110, 40, 12), (420, 286, 100, 50, 13))
        for spot in scatter(*area)
    ]
    peaks = [_inked_peak(seed) for seed in range(7)]
    fort = rampart(20, 20, 10, gate=True) + at(tower(13, 13, 7, 2, FORT), 0, 0, 10)
    woods = scatter(
        30, 100, 510, 240, 190, 5, lambda x, y: (x // 70 + y // 50) % 3 == 0 and not 165 < y < 235
    )
    roads = smooth([(40, 120), (170, 150), (290, 110), (420, 150), (530, 110)]) + smooth(
        [(170, 150), (200, 250), (320, 280), (420, 150)]
    )
    land = join(
        confined(water(river, "#78a0a0", PARCHMENT)),
        grove(ranges, peaks),
        line(roads, darker(RED), 1.6, stroke_dasharray="5 5"),
        grove(woods, [fir(), tree()], 0.6),
        (place(fort, x, y) for x, y in ((178, 150), (362, 132), (320, 280))),
    )
    compass = (
        circle(0, 0, 20, stroke=INK, stroke_width=1)
        + polygon(star(4, 30, 5), INK)
        + polygon(star(8, 17, 5), INK)
    )
    # Only the edges of the paper need its wandering outline worked out.
    paper = parchment(_WIDTH - 40, _HEIGHT - 20)
    edges = (0, 0, 530, 16), (0, 324, 530, 16), (0, 16, 16, 308), (514, 16, 16, 308)
    paper = within(paper, edges, 16) + within(steady(paper), [(16, 16, 498, 308)], 16)
    sheet = place(tiled_grain(paper, (16, 16)), 20, 10)
    inked = tinted(land + place(compass, 86, 262, opacity=0.7), "#70502c", 0.3)
    ink = mask(place(inked, opacity=0.72), rect(32, 20, _WIDTH - 64, _HEIGHT - 40, WHITE))
    # Drawn as layers on cores of their own: the paper, and the ink.
    return [
        lacquer(_WIDTH, _HEIGHT, LACQUER, 0) + toned(sheet, 0.88, 1.05),
        toned(ink, 0.88, 1.05) + vignette(_WIDTH, _HEIGHT, 0.7),
    ]


def _tile(trim, cloth, weapon):
    """A frame between two weapons, over a name plate. The window is left open."""
    weapons = mirrored(place(emboss(weapon), 90, 50, 0.7, 24), 57)
    body = join(
        weapons,
        place(lacquer(76, 76, cloth) + rim(76, 76, 5, 2.4, trim), 19, 15),
        place(panel(110, 39, cloth, 0) + rim(110, 39, 5, 1.6, trim), 2, 85),
    )
    opening = rect(0, 0, *_TILE, WHITE) + rect(*_WINDOW, BLACK)
    return mask(shadow(body, 1.6), opening) + place(rim(68, 68, 2, 1.6, trim), 23, 19)


def _tiles():
    finished = _tile(GOLD, darker(CRIMSON, 0.35), arms.sword(GOLD)) + glow(
        centred(symbols.crown(), 28, 57, 14), YELLOW, 2, 0.8
    )
    fighting = _tile(GOLD, TEAL, arms.spear()) + place(crest(52), 57, 15)
    hollow = place(well(66, 66, 2), 24, 20) + centred(symbols.padlock(SILVER), 40, 57, 53)
    locked = (
        hollow
        + _tile(IRON, darker(IRON, 0.6), arms.spear(IRON, IRON))
        + centred(signs.question(), 18, 57, 104)
    )
    return finished, fighting, toned(locked, 0.85, 0.35)


def pictures():
    folder = "image/battlefield/"
    yield layered(folder + "indexBg.jpg", _WIDTH, _HEIGHT, *_chart())
    for number, tile in enumerate(_tiles(), 1):
        yield picture(f"{folder}indexCampaign{number}.png", *_TILE, tile)
    trail = "M3 19Q8 6 31 3"
    yield picture(
        folder + "indexLine.png", 34, 20, line(trail, INK, 5), line(trail, GOLD, 2.6, stroke_dasharray="4 5")
    )
    yield picture(folder + "indexCurrPage.png", 17, 17, gem(8.5, 8.5, 6, RED))
    yield picture(
        folder + "indexOtherPage.png", 17, 17, circle(8.5, 8.5, 4.5, ball(darker(BRONZE)), stroke=INK)
    )
    yield picture("image/dialog/progressBg.png", 92, 12, well(92, 12, 4))
    yield picture("image/dialog/progress_blue.png", 88, 8, gloss(88, 8, SAPPHIRE, 2.5))
