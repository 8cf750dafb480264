"""Tabs, radio buttons, sliders, bars and the cells of item grids. Their sizes are listed in art/README.md."""

from kit import signs
from kit.effects import glow, inner_shadow
from kit.ornaments import corner, gem, motes, sunburst
from kit.paint import fade, linear, metal
from kit.palette import (
    BLACK,
    BRONZE,
    CREAM,
    CRIMSON,
    GOLD,
    INK,
    JADE,
    LACQUER,
    ORANGE,
    TEAL,
    WHITE,
    YELLOW,
    darker,
)
from kit.panels import gloss, icon, inset_rect, lacquer, medallion, rim, well
from kit.picture import button_sheet, disabled, picture, sheet
from kit.svg import around, circle, clip, line, mirrored, path, place, rect

CELL = 70


def tab(width, height, chosen):
    """A tab that stands on the edge of a page: the chosen one is taller and lit."""
    top = 1.2 if chosen else 4
    shape = f"M1 {height + 2}L3 {top + 8}Q4 {top} 12 {top}H{width - 12}"
    shape += f"Q{width - 4} {top} {width - 3} {top + 8}L{width - 1} {height + 2}Z"
    fill = linear("#c43c24", CRIMSON, "#5c120e") if chosen else linear("#1c3a40", "#0a181e")
    body = inner_shadow(path(shape, fill), 1.6, 0.7, y=0) + rect(
        9, top + 1.5, width - 18, 9, fade(WHITE, 0.2 if chosen else 0.07, 0), 4
    )
    edge = line(shape, INK, 2.6) + line(shape, metal(GOLD if chosen else darker(BRONZE, 0.1), 178), 1.4)
    return body + edge + (mirrored(place(corner(11), 4.4, top + 1.4), width / 2) if chosen else "")


def _radio(chosen):
    """A plate for a caption, with its lamp at the left."""
    plate = well(84, 26, 13, JADE if chosen else TEAL, GOLD if chosen else BRONZE)
    socket = circle(12, 13, 6.4, INK, stroke=metal(), stroke_width=1.4)
    return place(plate + socket + (glow(gem(12, 13, 4.4, "#58e070"), JADE, 1.5) if chosen else ""), y=2)


def _choices():
    normal, chosen = tab(84, 30, False), tab(84, 30, True)
    yield sheet("image/components/Tab.png", 84, 30, [normal, chosen, disabled(normal)], columns=3)
    yield button_sheet("image/components/radio.png", 84, 30, _radio(False), _radio(True))
    yield picture("image/gear/categoryTab/tabN.png", 45, 38, well(45, 38, 6))
    yield picture(
        "image/gear/categoryTab/tabO.png",
        45,
        38,
        place(gloss(42, 35, CRIMSON), 1.5, 1.5),
        rim(45, 38, 6, 1.6),
    )


def _sliders():
    track = well(200, 12, 6)
    yield picture("image/components/trackHorizontal.png", 200, 30, place(track, y=9))
    yield picture("image/components/trackVertical.png", 30, 200, place(track, 21, rotate=90))
    for direction in ("Horizontal", "Vertical"):
        for suffix, colour in (("", JADE), ("_over", ORANGE)):
            yield picture(f"image/components/thumb{direction}{suffix}.png", 28, 28, medallion(28, colour))
    yield picture("image/treasure/color2.png", 176, 8, gloss(176, 8, GOLD, 2))
    yield picture("image/treasure/shuhang.png", 2, 8, rect(0, 0, 2, 8, CREAM, 1))
    yield picture("image/components/vscroller.png", 5, 11, rect(0, 0, 5, 11, CREAM, 1.5))
    yield picture("image/components/hscroller.png", 11, 5, rect(0, 0, 11, 5, CREAM, 1.5))
    yield picture("image/components/mask.png", 400, 240, rect(0, 0, 400, 240, WHITE))


def _silver_fill(width, height):
    """Dark and matt, since the amount is written across it; the lit edge below shows the level."""
    body = rect(0, 0, width, height, linear("#0f4020", "#17592b"), 1.5)
    return body + rect(0, height - 0.5, width, 0.5, "#5fd070")


def _bars():
    # Tall enough for a line of text that starts 2 or 3 below its top, so that the figure sits mid-plate.
    yield picture("image/dialog/resBg.png", 76, 21, well(76, 21, 5))
    yield picture("image/dialog/res_progress_green.png", 70, 15, _silver_fill(70, 15))
    yield picture("image/dialog/res_progress_yellow.png", 70, 15, gloss(70, 15, "#b8801c", 2.5))
    yield picture("image/gear/magicBarBg.png", 120, 14, well(120, 14, 6, edge=GOLD))
    yield picture("image/gear/magic.png", 114, 8, gloss(114, 8, "#9450e0", 3.5), motes(114, 8, 14, WHITE))
    yield picture("image/gear/trend.png", 16, 16, icon(signs.arrow(YELLOW), 16))


def _cells():
    rosette = place(
        around(circle(0, -9, 9, stroke=GOLD, stroke_width=0.6, opacity=0.13), 8), CELL / 2, CELL / 2
    )
    yield picture("image/icon/iconBg.png", CELL, CELL, well(CELL, CELL, 4), rosette)
    rays = clip(place(sunburst(72, GOLD, 18, 0.3), 52, 52), inset_rect(104, 104, 2))
    yield picture(
        "image/dialog/headBg.png", 104, 104, lacquer(104, 104, LACQUER), rays, rim(104, 104, 5, 2.6)
    )
    lit_edge = inset_rect(CELL, CELL, 1.5, radius=5, stroke=YELLOW, stroke_width=2)
    yield picture(
        "image/gear/over.png",
        CELL,
        CELL,
        inset_rect(CELL, CELL, 1, YELLOW, 5, opacity=0.14),
        glow(lit_edge, YELLOW, 2.5),
    )
    yield picture(
        "image/gear/priceBg.png",
        69,
        16,
        rect(0, 0, 69, 16, fade(BLACK, 0.7, 0.88), 2),
        rect(0, 0, 69, 0.6, GOLD, opacity=0.7),
    )


def pictures():
    """All controls but the buttons."""
    yield from _choices()
    yield from _sliders()
    yield from _bars()
    yield from _cells()
