"""The title bar of a single battle (480 × 60), the result plate (314 × 278), its banners and its prizes."""

from kit import arms, beasts, symbols
from kit.buildings import flag
from kit.effects import glow, shadow, tinted, toned
from kit.figures import person, rider
from kit.ornaments import cloud_scroll, gilded, sparkle, sunburst
from kit.paint import fade, halo, linear, lit, metal
from kit.palette import (
    BLUE,
    CRIMSON,
    GOLD,
    INK,
    IRON,
    JADE,
    LACQUER,
    RED,
    SAPPHIRE,
    SILVER,
    SLATE,
    YELLOW,
    darker,
)
from kit.panels import emboss, icon, medallion, window
from kit.picture import picture, sheet
from kit.svg import clip, ellipse, join, line, mirrored, path, place, rect

_WIDTH, _HEIGHT = 314, 278


def _title_bar():
    """A ribbon for each side. The picture stands 6 right of the middle of the stage."""

    def ribbon(colour, length):
        cloth = path(f"M0 -13H{length}L{length + 8} 0L{length} 13H0Z", linear(colour, darker(colour, 0.65)))
        edge = line(f"M0 -13H{length}L{length + 8} 0L{length} 13H0", GOLD, 1.3)
        return cloth + edge + place(cloud_scroll(), 37, 0, 0.5, opacity=0.75)

    crest = place(emboss(arms.crossed(arms.sword())), scale=0.56) + place(
        medallion(30, CRIMSON, symbols.flame()), -15, -15
    )
    ribbons = place(ribbon(CRIMSON, 225), flip=True) + ribbon(SAPPHIRE, 225)
    return place(shadow(ribbons, 1.5) + crest, 234, 30)


def _result_plate():
    """An army marches along the foot of the plate, far enough in the dark to lie under buttons."""
    soldiers = join(place(person(), x, 270 + x % 3, 0.9) for x in range(16, _WIDTH, 13))
    flags = join(place(flag(52, RED, x / 70), x, 270) for x in (24, 96, 150, 206, 272))
    riders = join(place(rider(), x, 272, 1.05) for x in (58, 180, 250))
    dawn = ellipse(_WIDTH / 2, 274, 200, 80, halo("#d87830", 0.55))
    army = dawn + tinted(flags + soldiers + riders, "#0a1214", 0.92)
    field = rect(10, 10, _WIDTH - 20, _HEIGHT - 20)
    device = place(tinted(arms.crossed(arms.sword()), GOLD, 1), _WIDTH / 2, 142, 1.5, opacity=0.05)
    return window(_WIDTH, _HEIGHT) + clip(
        device + army + rect(0, 0, _WIDTH, 90, fade(LACQUER, 0.9, 0)), field
    )


def _banner(cloth, trim, weapon):
    """A ribbon for the result's word, between wings and weapons."""
    feathers = join(
        place(
            path("M0 0Q22 -9 48 -2Q26 7 0 0Z", metal(trim), stroke=INK, stroke_width=0.6), 50, 6, size, angle
        )
        for angle, size in ((14, 0.8), (-2, 1), (-17, 1.12), (-32, 1.05))
    )
    weapons = place(emboss(weapon), 44, -6, 0.5, 48)
    tail = path("M50 -4H84L75 8L84 20H50Z", lit(darker(cloth)), stroke=trim, stroke_width=1)
    ribbon = path("M-60 -9Q0 -16 60 -9V19Q0 14 -60 19Z", lit(cloth, 0.3, 180), stroke=trim, stroke_width=1.8)
    return shadow(mirrored(weapons + gilded(feathers) + tail) + ribbon, 1.5)


def _banners():
    light = place(sunburst(120, YELLOW, 26, 0.9), scale=(1, 0.42)) + ellipse(0, 0, 110, 40, halo(YELLOW, 0.7))
    glints = sparkle(-84, -24) + sparkle(92, -14, 5) + sparkle(34, -30, 4)
    crown = glow(place(emboss(symbols.crown()), 0, -25, 0.34), YELLOW, 2, 1)
    victory = light + _banner(CRIMSON, GOLD, arms.sword()) + crown + glints
    defeat = toned(_banner(SLATE, IRON, arms.axe()), 0.85, 0.5) + place(emboss(symbols.skull()), 0, -25, 0.28)
    draw = _banner(SAPPHIRE, SILVER, arms.spear()) + place(emboss(arms.shield(BLUE, SILVER)), 0, -25, 0.28)
    return [place(banner, 125, 50) for banner in (victory, defeat, draw)]


def pictures():
    """Everything under "image/battlefield/" that the playbacks show."""
    yield picture("image/battlefield/battleTop.png", 480, 60, _title_bar())
    yield picture("image/battlefield/resultBg.png", _WIDTH, _HEIGHT, _result_plate())
    yield sheet("image/battlefield/winner.png", 250, 100, _banners())
    yield picture("image/battlefield/exploit.png", 30, 30, icon(symbols.medal(), 30))
    yield picture("image/battlefield/fragment.png", 36, 36, medallion(36, darker(JADE), beasts.tiger()))
    # Its amount is written lower than its middle.
    yield picture("image/battlefield/silver.png", 28, 52, place(icon(symbols.coins(), 28), y=24))
