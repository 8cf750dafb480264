"""The flags of the countries and the badges of alliances.

world/country_0 (no country) to 3: 24 by 28.  icon/alliances/1 to 134: 60 by 60.
icon/alliancesBg: 4 by 3 frames of 90 by 90.  icon/alliancesSmallBg: 4 by 3 frames of 30 by 30.
"""

from kit import arms, beasts, symbols
from kit.effects import inner_shadow, outline, relief, shadow, tinted
from kit.ornaments import gem
from kit.paint import ball, lit, metal, tube
from kit.palette import (
    BRONZE,
    COUNTRY_COLOURS,
    CREAM,
    CRIMSON,
    EMERALD,
    GOLD,
    IRON,
    SAPPHIRE,
    SILVER,
    TEAL,
    darker,
    lighter,
)
from kit.panels import icon
from kit.picture import picture, sheet
from kit.svg import around, circle, line, path, place, polygon, rect, smooth, star, straight, symmetric

BADGE = 60
BADGE_COUNT = 134
BADGE_LEVELS = 12

_FLAG_COLOURS = {0: IRON, **COUNTRY_COLOURS}
_COUNTRY_SIGNS = {0: symbols.crescent, 1: symbols.drop, 2: symbols.leaf, 3: symbols.flame}
_DEVICES = (
    beasts.dragon,
    beasts.tiger,
    beasts.eagle,
    beasts.lion,
    beasts.wolf,
    beasts.elephant,
    beasts.bull,
    beasts.stag,
    beasts.serpent,
    beasts.shark,
    arms.horse_head,
    symbols.crown,
    symbols.flame,
    symbols.lotus,
    symbols.radiant_sun,
    symbols.crescent,
    symbols.bolt,
    symbols.crystal,
    symbols.skull,
    arms.helmet,
    lambda colour: arms.crossed(arms.sabre(colour)),
    lambda colour: arms.crossed(arms.glaive(colour)),
    lambda colour: arms.slanted(arms.axe(colour)),
    symbols.drum,
)
_FIELDS = (CRIMSON, SAPPHIRE, EMERALD, "#582c84", "#24242c", "#146868", "#7c4414")
_SHAPES = (
    symmetric("M0 -48Q18 -40 42 -40Q46 26 0 49"),
    symmetric("M0 -47C26 -47 47 -26 47 0C47 26 26 47 0 47"),
    straight(star(4, 48, 48)) + "Z",
    symmetric("M0 -46L40 -46L40 26L0 49"),
    smooth(star(8, 49, 42), closed=True),
    symmetric("M0 -49Q14 -36 30 -38Q34 -14 48 0Q34 14 30 38Q14 36 0 49"),
)


def _country_flag(country):
    cloth = path("M3.5 3H20.5V21L12 26.5L3.5 21Z", lit(_FLAG_COLOURS[country]), stroke=GOLD, stroke_width=1)
    sign = place(tinted(_COUNTRY_SIGNS[country](), CREAM, 0.85), 12, 13, 0.13)
    return outline(cloth + sign + rect(1, 1.5, 22, 2.5, tube(GOLD, 180), 1.2), 0.6)


def _badge(index):
    """Each run through the devices takes another shape and metal, so that no two badges are alike."""
    series, device = divmod(index, len(_DEVICES))
    shape, finish = _SHAPES[series], (GOLD, SILVER)[series % 2]
    field = inner_shadow(path(shape, lit(_FIELDS[index % len(_FIELDS)])), 5, 0.7) + line(
        shape, metal(finish), 5
    )
    return icon(field + place(shadow(outline(_DEVICES[device](finish), 2.5)), 0, -2, 0.6), BADGE)


def _badge_ground(level):
    """A rosette about the origin: bronze, silver, then gold, with more points and stones at each level."""
    grade, step = divmod(level - 1, 4)
    finish, colour = (BRONZE, SILVER, GOLD)[grade], (TEAL, SAPPHIRE, "#582c84", CRIMSON)[step]
    points = polygon(star(8 + 4 * step, 49, 41), metal(finish))
    stones = around(gem(0, -39, 3.2, lighter(colour)), 4 * (grade + 1), 45)
    return outline(
        relief(points, 1)
        + inner_shadow(circle(0, 0, 37, ball(darker(colour))), 3)
        + circle(0, 0, 38, stroke=metal(finish), stroke_width=4)
        + stones
    )


def pictures():
    """Flags, badges and the grounds that show a badge's level."""
    for country in _FLAG_COLOURS:
        yield picture(f"image/world/country_{country}.png", 24, 28, _country_flag(country))
    for index in range(BADGE_COUNT):
        yield picture(f"image/icon/alliances/{index + 1}.png", BADGE, BADGE, _badge(index))
    for name, size in (("alliancesBg", 90), ("alliancesSmallBg", 30)):
        grounds = (
            place(_badge_ground(level + 1), size / 2, size / 2, size / 102) for level in range(BADGE_LEVELS)
        )
        yield sheet(f"image/icon/{name}.png", size, size, grounds, columns=4)
