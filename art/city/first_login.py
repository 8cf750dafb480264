"""Naming the lord and choosing a first hero and a city, under image/newbie/.

tBg, selectHeroBg2, areaBg: 480 by 320.  selectHeroBg: 400 by 200.  selectArea: 340 by 26.
heroBg, heroBg2 and the five frames of heros: 70 by 145; the lowest 22 are left dark for a name.
heroInfoBg: 440 by 124.  heroBg3: 104 by 104.  gear/selected: 70 by 70.
"""

import math

from city.vistas import throne_room
from common.cast import HEROES
from kit.busts import bust
from kit.effects import blur, confined, confined_near, glow, outline, rough, shadow, tinted
from kit.landscape import ground, mist, mountains, road, sky, softly, water
from kit.ornaments import sunburst, vignette
from kit.paint import halo, linear
from kit.palette import BRONZE, CREAM, EARTH, INK, LACQUER, PINK, WHITE, YELLOW, darker, lighter
from kit.panels import inset_rect, lacquer, panel, rim, strip, window
from kit.picture import picture, sheet
from kit.svg import clip, curve_point, ellipse, join, lerp, on_smooth, place, rect, smooth, spread
from kit.tables import rows
from kit.trees import bush, fir, grove, pine, rock, scatter, tree

CARD_WIDTH, CARD_HEIGHT = 70, 145
STARTING_HEROES = 5

# Where the five city shapes stand on the map that they are chosen from.
_CITY_SPOTS = ((110, 117), (250, 87), (385, 147), (113, 217), (310, 237))


def _card(look, weapon):
    """A hero on a tall card, within the card's rim."""
    tone = darker(look.cloth, 0.2)
    backdrop = rect(
        0, 0, CARD_WIDTH, CARD_HEIGHT, linear(darker(tone, 0.6), lighter(tone, 0.4), tone)
    ) + place(sunburst(80, CREAM, 14, 0.45), 35, 60)
    carried = place(outline(weapon(), 0.8), 15, 52, 0.66, -6) if weapon else ""
    foot = rect(0, 108, CARD_WIDTH, 37, linear((0, INK, 0), (0.45, INK, 0.92), (1, INK, 1)))
    return clip(
        backdrop + shadow(carried + place(bust(look), 35, 14, 1.08), 2) + foot,
        inset_rect(CARD_WIDTH, CARD_HEIGHT, 3.4, radius=6),
    )


def _homeland():
    """A river valley with a clearing for each city."""
    banks = (
        (492, 60),
        (420, 72),
        (335, 100),
        (285, 150),
        (215, 185),
        (205, 250),
        (160, 330),
        (205, 335),
        (232, 255),
        (240, 200),
        (300, 168),
        (345, 113),
        (425, 82),
        (492, 72),
    )
    course = (
        (460, 70),
        (420, 77),
        (380, 90),
        (340, 106),
        (315, 135),
        (292, 159),
        (260, 176),
        (228, 192),
        (220, 225),
        (218, 252),
        (200, 290),
        (185, 320),
    )

    def is_open(x, y):
        return all(math.hypot(x - cx, (y - 8 - cy) * 1.5) > 64 for cx, cy in _CITY_SPOTS) and all(
            math.dist((x, y - 6), point) > 27 for point in course
        )

    tracks = (
        ((-5, 170), (60, 170), (100, 130)),
        ((100, 130), (170, 150), (240, 100)),
        ((100, 130), (150, 180), (105, 228)),
        ((105, 228), (70, 280), (90, 325)),
        ((375, 158), (360, 210), (300, 248)),
        ((300, 248), (330, 300), (420, 325)),
    )
    courses = "".join(
        ("" if start == tracks[index - 1][2] else "M%g %g" % start) + "Q%g %g %g %g" % (*bend, *end)
        for index, (start, bend, end) in enumerate(tracks)
    )
    along = [curve_point(*track, amount=amount) for track in tracks for amount in spread(0, 1, 16)]
    roads = confined_near(road(courses, 6), along, 8, 60, 4)
    grounds = join(ellipse(x, y + 2, 56, 27, halo(lighter(EARTH, 0.15))) for x, y in _CITY_SPOTS)
    levelled = [
        (x + a, y + b) for x, y in _CITY_SPOTS for a in spread(-56, 56, 12) for b in spread(-25, 29, 6)
    ]
    clearings = confined_near(rough(grounds, 8, 10), levelled, 7, 24, 5)
    sides = list(zip(banks[:7], banks[:6:-1]))
    streams = [[(lerp(ax, bx, t), lerp(ay, by, t)) for (ax, ay), (bx, by) in sides] for t in spread(0, 1, 9)]
    flowing = [spot for stream in streams for spot in on_smooth(stream)]
    river = confined_near(water(smooth(banks, closed=True)), flowing, 10, 60, 12, 12)
    woods = grove(
        scatter(0, 56, 480, 275, 760, 2, is_open),
        [tree(), tree("#6c9c34", 3), fir(), fir(seed=2), pine(), tree(PINK, 5), rock(), bush()],
        0.62,
    )
    horizon = (
        softly(sky(480, 60), 480, 0, 60)
        + ground("M0 50H480V320H0Z", area=(0, 50, 480, 270))
        + mountains(480, 62, 54, "#6c8ca0", seed=3)
        + softly(mist(480, 54, 26), 480, 41, 67)
    )
    return horizon + clearings + roads + river + woods + vignette(480, 320, 0.4)


def _chosen_rim(width, height):
    return rim(width, height, 6, 3, YELLOW) + glow(
        inset_rect(width, height, 1.8, radius=6, stroke=WHITE, stroke_width=1), YELLOW, 1.5, 3
    )


def pictures():
    """The backdrops and plates of the three steps."""
    room = confined(throne_room())
    yield picture("image/newbie/tBg.png", 480, 320, room)
    yield picture("image/newbie/selectHeroBg2.png", 480, 320, confined(tinted(blur(room, 1.5), INK, 0.55)))
    yield picture("image/newbie/areaBg.jpg", 480, 320, confined(_homeland()))
    yield picture("image/newbie/selectHeroBg.png", 400, 200, window(400, 200))
    yield picture("image/newbie/selectArea.png", 340, 26, strip(340, 26))
    size = CARD_WIDTH, CARD_HEIGHT
    yield picture("image/newbie/heroBg.png", *size, lacquer(*size), rim(*size, 6, 2, darker(BRONZE, 0.15)))
    yield picture("image/newbie/heroBg2.png", *size, _chosen_rim(*size))
    cards = (_card(*HEROES[row["vator"]]) for row in rows("heroes")[:STARTING_HEROES])
    yield sheet("image/newbie/heros.png", *size, cards, columns=STARTING_HEROES)
    yield picture("image/newbie/heroInfoBg.png", 440, 124, panel(440, 124))
    yield picture("image/newbie/heroBg3.png", 104, 104, lacquer(104, 104, LACQUER), rim(104, 104, 5, 2.6))
    yield picture("image/gear/selected.png", 70, 70, _chosen_rim(70, 70))
