"""The digits that pop over troops, the loading wheel, the shared light effects and the drifting cloud."""

import random

from kit import symbols
from kit.effects import blur, glow, outline, shadow
from kit.landscape import cloud
from kit.ornaments import gem, sparkle
from kit.paint import halo, linear
from kit.palette import BLACK, CREAM, CRIMSON, GOLD, ORANGE, WHITE, YELLOW
from kit.panels import medallion
from kit.picture import picture, sheet
from kit.svg import circle, ellipse, group, join, lerp, line, mask, place, polar, rect, spread

DIGIT_CELL = 70

# Pen strokes about the origin for 0 to 9, plus and minus: the sheet must not depend on an installed font.
_GLYPHS = (
    "M0 -18C13 -18 13 18 0 18C-13 18 -13 -18 0 -18Z",
    "M-7 -12L2 -18V18",
    "M-9 -11C-7 -22 11 -20 9 -8C8 0 -6 8 -9 18H10",
    "M-8 -14C0 -23 17 -12 -1 -2C18 0 8 26 -9 15",
    "M5 18V-18L-10 8H10",
    "M8 -18H-6L-8 -2C16 -9 14 26 -9 16",
    "M6 -18C-14 -14 -13 18 0 18C13 18 13 -4 0 -4Q-6 -4 -9 3",
    "M-9 -18H9Q0 -2 -3 18",
    "M0 -2C-13 -6 -9 -18 0 -18C9 -18 13 -6 0 -2C-15 3 -11 18 0 18C11 18 15 3 0 -2Z",
    "M-6 18C14 14 13 -18 0 -18C-13 -18 -13 4 0 4Q6 4 9 -3",
    "M-9 0H9M0 -9V9",
    "M-8 0H8",
)


def _digit_row(*colours):
    """Fifteen frames: the twelve glyphs and three unused cells."""
    face = rect(-30, -24, 60, 48, linear(*colours))
    slanted = (group(line(glyph, WHITE, 7.5), transform="skewX(-7)") for glyph in _GLYPHS)
    glyphs = [shadow(outline(mask(face, stroke), 2.4), 1, 1, 2) for stroke in slanted]
    return [place(glyph, DIGIT_CELL / 2, DIGIT_CELL / 2) for glyph in glyphs] + [""] * 3


def _loading(step, count):
    beads = (
        place(
            circle(0, -34, 10, halo(YELLOW, 0.7)) + gem(0, -34, 4.5, GOLD),
            rotate=360 * (step - age) / count,
            opacity=1 - age / count,
        )
        for age in range(count)
    )
    return place(circle(0, 0, 50, halo(BLACK, 0.8)) + join(beads), 50, 50) + place(
        medallion(44, CRIMSON, symbols.crown()), 28, 28
    )


def _upgrade(progress):
    """A ring spreading over the ground under a pillar of light and rising sparks."""
    chance = random.Random(4)
    reach = lerp(14, 56, progress**0.6)
    ring = glow(
        ellipse(0, 0, reach, reach * 0.42, halo(YELLOW, 0.5), stroke=CREAM, stroke_width=2), ORANGE, 2.5
    )
    tall = lerp(40, 96, progress**0.5)
    shafts = (
        rect(
            x,
            -tall * chance.uniform(0.6, 1),
            chance.uniform(3, 9),
            tall,
            linear((YELLOW, 0), (CREAM, 0.75), (YELLOW, 0)),
        )
        for x in range(-32, 30, 7)
    )
    sparks = (
        sparkle(
            chance.uniform(-44, 44),
            -chance.uniform(0, 35) - progress * chance.uniform(25, 55),
            chance.uniform(3, 7),
        )
        for _ in range(14)
    )
    strength = min(1, 4 * progress, 2.6 * (1 - progress))
    return place(ring + blur(join(shafts), 1.5) + join(sparks), 64, 98, opacity=strength)


def _circling_light(step, count):
    """A spark running round a button. The last frame, which is held between passes, is empty."""
    if step == count - 1:
        return ""
    tail = (circle(*polar(17, -7 * age), 5 - age * 0.2, halo(YELLOW, 1 - age / 18)) for age in range(18))
    return place(join(tail) + sparkle(0, -17, 7), 24, 24, rotate=360 * step / (count - 1))


def pictures():
    """The sheets and the cloud."""
    digits = _digit_row("#f0ffd0", "#70e840", "#209828") + _digit_row("#fff4b0", "#ffa028", "#e02818")
    yield sheet("image/icon/number.png", DIGIT_CELL, DIGIT_CELL, digits, columns=15)
    yield sheet("image/icon/loading.png", 100, 100, (_loading(step, 11) for step in range(11)), columns=11)
    yield sheet("image/city/upgradeEffect.png", 128, 128, map(_upgrade, spread(0.06, 0.96, 12)), columns=4)
    yield sheet(
        "image/city/Clip_hotRound.png", 48, 48, (_circling_light(step, 8) for step in range(8)), columns=8
    )
    yield picture("image/dialog/cloud.png", 240, 100, place(cloud(210), 120, 56, opacity=0.8))
