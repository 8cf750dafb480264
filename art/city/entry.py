"""The start, login, server and account screens, under image/login/ unless a folder is named.

firstBg, selectServerBg, scene/initBg, scene/accountBg: 480 by 320.
sv2/100 to 130: 200 by 200; centred on 240, 150 it covers the emblem of firstBg and adds the start button.
sv/100 to 130: 72 by 72.  hero: 200 by 230, for the lower left corner.  formBg: 280 by 110.
registBg: 380 by 200.  serversBg: 440 by 260.  yellowBg: 220 by 170.  historyBg: 170 by 190.
historyRect: 150 by 140.  enterButton: 140 by 48.  newestBtn: 240 by 48.  newServer: 26 by 26.
line1: 140 by 4.  line2: 150 by 4.  longLine: 400 by 4.  accountItem: 205 by 45.  accountWindow: 220 by 250.
"""

import math

from city.vistas import MOONLIGHT, SUNRISE, vista
from common.cast import HEROES
from kit import arms, beasts, signs, symbols
from kit.busts import bust
from kit.effects import confined, glow, inner_shadow, outline, shadow
from kit.ornaments import divider, gem, gilded, sparkle, sunburst
from kit.paint import halo, linear, lit, metal, radial
from kit.palette import (
    AMBER,
    BRONZE,
    COUNTRY_COLOURS,
    CRIMSON,
    GOLD,
    LACQUER,
    ORANGE,
    RED,
    WHITE,
    YELLOW,
    darker,
)
from kit.panels import button_face, emboss, icon, inset_rect, medallion, panel, well, window
from kit.picture import button_sheet, picture, pressed, sheet
from kit.svg import around, circle, clip, join, lerp, line, mirrored, path, place, polar, polygon, rect, star

FIRST_FRAME, FRAME_COUNT = 100, 31
EMBLEM_X, EMBLEM_Y = 240, 108


def _wing():
    """A fan of gilded feathers on the right of the emblem."""
    feather = path(
        "M0 0Q30 -13 78 -10Q92 -11 100 -20Q96 2 70 6Q30 9 0 0Z",
        metal(angle=175),
        stroke=darker(BRONZE, 0.6),
        stroke_width=1,
    )
    feather += line("M10 -1Q50 -4 84 -5", darker(BRONZE, 0.3), 0.8)
    fan = ((38, 0.52), (22, 0.68), (7, 0.84), (-8, 0.98))
    return join(place(feather, 26, 6, size, angle) for angle, size in fan)


def _emblem():
    """The game's arms: a dragon under a crown, ringed by the stones of the three countries."""
    weapons = mirrored(place(arms.sword(breadth=7), scale=1.28, rotate=42))
    ring = circle(0, 0, 47, stroke=metal(), stroke_width=13) + around(
        place(rect(-3, -3, 6, 6, stroke=darker(BRONZE, 0.4), stroke_width=0.9), y=-47), 30
    )
    field = inner_shadow(
        circle(0, 0, 42, radial("#d84028", CRIMSON, "#400c0c"))
        + clip(sunburst(60, YELLOW, 18, 0.4), circle(0, 0, 42)),
        4,
    )
    stones = join(
        gilded(circle(*polar(47, angle), 9.5, metal()))
        + gem(*polar(47, angle), 6.5, COUNTRY_COLOURS[country])
        for country, angle in ((1, 235), (3, 180), (2, 125))
    )
    parts = (
        gilded(weapons, 0.9),
        gilded(mirrored(_wing()), 0.9),
        field,
        place(emboss(beasts.dragon()), 0, -2, 0.66),
        gilded(ring, 1),
        stones,
    )
    return shadow(outline(join(parts, place(emboss(symbols.crown()), 0, -63, 0.5)), 1), 4, 0, 4, 0.7)


def _name_ribbon():
    """Bears the game's name, about the origin."""
    cloth = darker(LACQUER, 0.2)
    tail = path("M70 -9H112L102 4L112 17H70Z", lit(CRIMSON), stroke=GOLD, stroke_width=1.1)
    ribbon = path(
        "M-86 -13Q0 -17 86 -13V13Q0 16 -86 13Z", lit(cloth, 0.25, 180), stroke=metal(), stroke_width=2.2
    )
    return shadow(outline(mirrored(tail) + ribbon + mirrored(gem(76, 0, 3.2)), 0.8), 3, 0, 3, 0.6)


def _pulse(phase):
    return 0.5 - 0.5 * math.cos(phase * math.tau)


def _start_frame(phase):
    """Glints wandering over the emblem, above a button that breathes."""
    spots = (100, 8), (44, 40), (140, 26), (176, 44), (66, 92), (20, 46), (146, 84)
    glints = join(
        sparkle(x, y, 8 * _pulse(phase + index * 0.43) ** 3 + 0.01) for index, (x, y) in enumerate(spots)
    )
    sweep = place(
        rect(-9, -40, 18, 80, linear((WHITE, 0), (WHITE, 0.55), (WHITE, 0), angle=90)),
        lerp(-30, 260, phase),
        21,
        rotate=25,
    )
    button = (
        button_face(120, 38, CRIMSON, 18)
        + clip(sweep, rect(3, 3, 114, 30.5, radius=15))
        + place(icon(signs.triangle(), 26), 49, 5)
    )
    return glints + place(glow(button, YELLOW, 3, 0.4 + 1.1 * _pulse(phase)), 40, 155)


def _login_frame(phase):
    """An arrow that nudges forwards while two sparks circle it."""
    arrow = place(signs.arrow(rotate=90), lerp(-5, 7, _pulse(phase)))
    sparks = place(around(sparkle(0, -26, 7), 2), 36, 36, rotate=180 * phase)
    return (
        circle(36, 36, 36, halo(YELLOW, 0.6 + 0.4 * _pulse(phase)))
        + place(medallion(60, CRIMSON, arrow, 0.56), 6, 6)
        + sparks
    )


def _backdrops():
    radiance = place(
        sunburst(200, YELLOW, 22, 0.4) + _emblem() + place(_name_ribbon(), y=74), EMBLEM_X, EMBLEM_Y
    )
    yield picture("image/login/firstBg.jpg", 480, 320, confined(vista(SUNRISE, 265, 410) + radiance))
    yield picture("image/scene/initBg.jpg", 480, 320, confined(vista(SUNRISE, 320, 240)))
    yield picture("image/login/selectServerBg.jpg", 480, 320, confined(vista(MOONLIGHT)))
    yield picture("image/scene/accountBg.jpg", 480, 320, confined(vista(MOONLIGHT, 280, 90)))


def _champion():
    look = HEROES[46][0]
    return glow(
        place(outline(arms.glaive(grip=CRIMSON), 0.6), 36, 112, 1.6, -7)
        + place(bust(look, 3), 100, 28, 1.82),
        ORANGE,
        3,
        0.9,
    )


def _server_plates():
    yield picture("image/login/serversBg.png", 440, 260, window(440, 260))
    rays = clip(place(sunburst(150, GOLD, 18, 0.2), 110, 50), inset_rect(220, 170, 3))
    yield picture("image/login/yellowBg.png", 220, 170, panel(220, 170, "#5c3410"), rays)
    yield picture("image/login/historyBg.png", 170, 190, panel(170, 190, ornament=13))
    yield picture("image/login/historyRect.png", 150, 140, well(150, 140))
    yield button_sheet("image/login/enterButton.png", 140, 48, button_face(140, 48, CRIMSON, 12), states=2)
    newest = button_face(240, 48, AMBER, 12)
    yield sheet("image/login/newestBtn.png", 240, 48, [pressed(newest), newest])
    yield picture(
        "image/login/newServer.png", 26, 26, icon(polygon(star(12, 50, 38), lit(RED)) + sparkle(0, 0, 36), 26)
    )
    for name, width in (("line1", 140), ("line2", 150), ("longLine", 400)):
        yield picture(f"image/login/{name}.png", width, 4, place(divider(width), width / 2, 2))


def pictures():
    """Backdrops, plates and the two animated buttons."""
    yield from _backdrops()
    yield from _server_plates()
    yield picture("image/login/hero.png", 200, 230, _champion())
    yield picture("image/login/formBg.png", 280, 110, window(280, 110))
    yield picture("image/login/registBg.png", 380, 200, window(380, 200))
    yield picture("image/login/accountWindow.png", 220, 250, window(220, 250))
    yield picture("image/login/accountItem.png", 205, 45, panel(205, 45, ornament=12))
    for frame in range(FRAME_COUNT):
        yield picture(
            f"image/login/sv2/{FIRST_FRAME + frame}.png", 200, 200, _start_frame(frame / FRAME_COUNT)
        )
        yield picture(f"image/login/sv/{FIRST_FRAME + frame}.png", 72, 72, _login_frame(frame / FRAME_COUNT))
