"""The parts of the bar at the top of the city and the maps. Their sizes are listed in art/README.md."""

from kit import arms, signs, symbols
from kit.effects import outline, textured
from kit.paint import ball, linear, waves
from kit.palette import (
    AMBER,
    BRONZE,
    CREAM,
    CRIMSON,
    EMERALD,
    GOLD,
    GREEN,
    INK,
    PURPLE,
    RED,
    SAPPHIRE,
    TEAL,
    WHITE,
    lighter,
)
from kit.panels import gloss, icon, medallion, rim, well
from kit.picture import button_sheet, picture, sheet
from kit.svg import circle, clip, line, path, place, rect

SHORTCUT = 32
PAY = 30
SHINE_FRAMES = 6


def _mobility_button():
    """A banner in a medallion, over a plate for the count."""
    return place(medallion(46, CRIMSON, arms.banner(GOLD, CREAM, symbols.flame(RED))), 5) + place(
        well(56, 18, 8, edge=GOLD), y=33
    )


def _resource_strip(width, height):
    shape = f"M1 -2H{width + 2}V{height - 2}H18Q9 {height - 2} 7 {height / 2}Q5 6 1 4Z"
    body = textured(path(shape, linear("#5a1c12", "#2a0e0a")), (40, 1.5), 0.2) + path(
        shape, waves(GOLD, 14, 0.1)
    )
    return (
        body
        + line(shape, INK, 3)
        + line(shape, linear(GOLD, lighter(GOLD, 0.7), BRONZE, GOLD, angle=90), 1.5)
    )


def _shine(step):
    """A gleam crossing the pay button. The last frame, which is held between passes, is empty."""
    if step == SHINE_FRAMES - 1:
        return ""
    gleam = place(
        rect(-5, -30, 10, 60, linear((WHITE, 0), (WHITE, 0.85), (WHITE, 0), angle=90)),
        3 + step * 6,
        15,
        rotate=25,
    )
    return clip(gleam, circle(PAY / 2, PAY / 2, PAY * 0.46))


def _notice_mark(colour, scale):
    badge = circle(0, 0, 6, ball(colour), stroke=CREAM, stroke_width=0.9) + place(
        signs.exclamation(WHITE), scale=0.1
    )
    return place(outline(badge, 0.5), 7, 7, scale)


def pictures():
    """The bar's plates, buttons and marks."""
    yield button_sheet("image/city/bannerBt.png", 56, 52, _mobility_button())
    yield picture("image/city/timeBg.png", 72, 20, well(72, 20, 9, edge=GOLD))
    yield picture("image/city/funTopBg.png", 340, 30, _resource_strip(340, 30))
    yield picture("image/city/topBg.png", 480, 30, place(_resource_strip(510, 30), -25))
    yield button_sheet("image/city/payBt.png", PAY, PAY, medallion(PAY, CRIMSON, symbols.ingot()))
    yield picture(
        "image/city/plus.jpg",
        10,
        10,
        gloss(10, 10, GREEN, 0),
        icon(signs.plus(WHITE), 10),
        rim(10, 10, 0, 0.4),
    )
    yield sheet("image/city/payBtShade.png", PAY, PAY, map(_shine, range(SHINE_FRAMES)), columns=SHINE_FRAMES)
    yield sheet(
        "image/city/exclamation.png", 14, 14, [_notice_mark(RED, 0.85), _notice_mark("#ff4020", 1)], columns=2
    )
    shortcuts = {
        "sysBt": (TEAL, signs.cog()),
        "mailBt": (SAPPHIRE, symbols.letter()),
        "activityBt": (AMBER, symbols.drum()),
        "groupBt": (EMERALD, symbols.people()),
        "turnplateBt": (PURPLE, symbols.wheel()),
    }
    for name, (colour, symbol) in shortcuts.items():
        yield button_sheet(
            f"image/city/{name}.png", SHORTCUT, SHORTCUT, medallion(SHORTCUT, colour, symbol, 0.64)
        )
