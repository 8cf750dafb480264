"""Headgear and clothing for kit.busts, in the coordinates of kit.faces. Each function takes a `Look`."""

from kit.effects import blur, outline, relief, rough, shadow, textured
from kit.faces import strands
from kit.ornaments import cloud_scroll, crest, gem, tassel
from kit.paint import ball, linear, lit, metal, scales, waves
from kit.palette import BLACK, CREAM, GOLD, INK, JADE, STRAW, WHITE, WOOD, YELLOW, darker, lighter
from kit.svg import circle, clip, join, line, mirrored, path, place, rect, symmetric

_SHOULDERS = symmetric("M0 88L11 71Q20 77 34 80Q48 85 51 112L0 112")


def _solid(drawing, depth=1):
    """One piece of a costume: rounded, outlined and shading what is under it."""
    return shadow(outline(relief(drawing, depth, 0.5, 0.5), 0.4), 0.9, 0.3, 1.2, 0.55)


def _fur(shape, colour):
    return shadow(
        relief(rough(textured(path(shape, lit(colour)), (1.4, 4), 0.6), 4.5, 2.5), 2, 0.4, 0.5), 1, 0, 1, 0.6
    )


def _robe(look):
    cloth = path(_SHOULDERS, lit(look.cloth, 0.3, 120)) + path(
        _SHOULDERS, waves(lighter(look.cloth, 0.8), 10, 0.3)
    )
    folds = blur(mirrored(line("M30 83Q25 96 28 112M40 88Q37 100 39 112", darker(look.cloth, 0.6), 1.6)), 0.9)
    lapel = path("M10 69L17 74Q10 94 -14 112H-25Q4 90 10 69Z", lit(look.trim, 0.25)) + line(
        "M10 69.5Q5 88 -23 111", CREAM, 1.6
    )
    return (
        _solid(cloth + folds, 2)
        + _solid(place(clip(lapel, rect(0, 60, 30, 60)), flip=True), 0.6)
        + _solid(lapel, 0.6)
    )


def _gown(look):
    bodice = path("M-20 92Q-8 87 0 91Q8 87 20 92V112H-20Z", lit(CREAM), stroke=look.trim, stroke_width=1.6)
    shawl = path("M11 73Q20 78 31 80Q44 85 46 112H8Q17 92 11 73Z", lit(look.cloth, 0.35))
    shawl += line("M11.5 74Q18 92 9 112", look.trim, 3) + place(cloud_scroll(look.trim, 1.8), 30, 96, 0.45)
    necklace = line("M-8 74Q0 88 8 74", GOLD, 0.9) + gem(0, 82.5, 2.2, look.cloth)
    return path("M-16 76H16V96H-16Z", look.skin) + necklace + _solid(bodice) + _solid(mirrored(shawl), 1.6)


def _armour(look):
    edge = {"stroke": metal(GOLD), "stroke_width": 1.4}
    plates = path(_SHOULDERS, scales(look.trim, 5)) + path(
        _SHOULDERS, linear((WHITE, 0.15), (BLACK, 0), (BLACK, 0.45), angle=100)
    )
    pauldron = path("M30 92Q44 86 55 100L56 112H33Z", lit(look.cloth), **edge) + path(
        "M23 80Q40 71 52 86L54 97Q38 88 28 95Z", ball(look.trim), **edge
    )
    pauldron += join(circle(x, y, 1.1, ball(GOLD)) for x, y in ((31, 88), (38, 85.5), (45, 87)))
    scarf = path("M-12 68Q0 80 12 68L21 77Q12 88 0 89Q-12 88 -21 77Z", lit(look.cloth, 0.35))
    scarf += line("M-15 75Q-2 87 14 75M-8 84Q4 86 16 79", darker(look.cloth, 0.5), 0.7)
    mirror = circle(0, 98, 8, ball(look.trim), **edge) + gem(0, 98, 3, look.cloth)
    return _solid(plates) + _solid(mirrored(pauldron)) + _solid(mirror) + _solid(scarf, 1.4)


def _jerkin(look):
    leather = textured(
        path("M16 74L31 79Q28 96 34 112H7Q15 92 16 74Z", lit(WOOD), stroke=darker(WOOD), stroke_width=1),
        2,
        0.3,
    )
    strap = line("M-27 80L22 114", darker(WOOD, 0.5), 5) + join(
        circle(-24 + step * 7, 82 + step * 4.9, 1.2, ball(look.trim)) for step in range(6)
    )
    collar = mirrored(line("M11 71Q7 82 0 89", lighter(look.cloth, 0.35), 3))
    return (
        _solid(textured(path(_SHOULDERS, lit(look.cloth)), 1.5, 0.2) + collar, 2)
        + _solid(mirrored(leather))
        + _solid(strap, 0.5)
    )


def _furs(look):
    mantle = symmetric("M0 94Q12 84 13 67Q30 68 44 80Q52 90 50 100Q34 94 22 102Q10 106 0 100")
    return _jerkin(look) + _fur(mantle, look.trim) + gem(0, 96, 3.6, look.cloth)


OUTFITS = {"robe": _robe, "gown": _gown, "armour": _armour, "jerkin": _jerkin, "furs": _furs}


def _helmet(look):
    flaps = mirrored(
        path(
            "M16 34H22Q23 54 30 64Q22 69 16.5 62Q19 48 16 34Z",
            scales(look.trim, 3.6),
            stroke=GOLD,
            stroke_width=1,
        )
    )
    dome = path(symmetric("M0 11C15 12 22 22 21.5 36L0 32"), ball(look.trim)) + mirrored(
        line("M2 12Q11 18 12 32", darker(look.trim, 0.4), 0.6)
    )
    brim = path(symmetric("M0 29Q10 28 22 32.5L22 37.5Q9 31.5 0 37.5"), metal())
    return (
        _solid(flaps, 0.6)
        + _solid(rect(-1.8, 6, 3.6, 7, metal(), 1) + dome)
        + _solid(brim, 0.5)
        + gem(0, 31.5, 2.4, look.cloth)
    )


def _plumed(look):
    plume = path("M-1 10Q-4 -4 12 -2Q28 0 32 22Q24 12 20 12L22 18Q12 6 3 11Z", lit(lighter(look.cloth, 0.15)))
    return strands(plume) + _helmet(look)


def _horned(look):
    horn = path("M14 27Q34 28 33 2Q27 16 13 17Z", metal(CREAM))
    return _solid(mirrored(horn)) + _helmet(look)


def _winged(look):
    wing = path("M18 36Q34 32 37 10L31 17L31 8L26 18L24 12Q22 24 17 27Z", metal(lighter(look.trim)))
    return _plumed(look) + _solid(mirrored(wing) + path(symmetric("M0 15L5 25L0 30"), metal()), 0.6)


def _band(look):
    tails = path("M18 31Q30 28 36 38L28 36Q33 44 31 52Q25 40 18 35Z", lit(look.cloth))
    return _solid(tails + path("M-19.5 29Q0 23 19.5 29V35.5Q0 30 -19.5 35.5Z", lit(look.cloth)), 0.7) + gem(
        0, 29.5, 2.2, look.trim
    )


def _bandana(look):
    cloth = path("M-20 38C-24 8 24 8 20 38Q2 27 -20 38Z", lit(look.cloth)) + line(
        "M-18 31Q0 20 19 32M-12 21Q4 18 17 27", darker(look.cloth, 0.45), 0.7
    )
    return _solid(
        path("M-18 32Q-32 34 -32 50L-26 44L-24 56Q-22 44 -17 37Z", darker(look.cloth, 0.2))
    ) + _solid(cloth, 1.5)


def _turban(look):
    wraps = (
        "M-20 24C-18 2 18 2 20 24Z",
        "M22 38Q28 18 10 14Q-10 14 -22 26L-20 38Q0 26 22 38Z",
        "M-21 39Q-28 24 -16 16Q2 18 14 32Q-6 29 -21 39Z",
    )
    return (
        join(_solid(path(wrap, lit(look.trim, 0.25)), 1.4) for wrap in wraps)
        + _solid(circle(1, 24, 4.4, metal()))
        + gem(1, 24, 2.8, look.cloth)
    )


def _hood(look):
    shape = symmetric("M0 7C20 10 28 34 27 54Q28 68 20 76L6 80Q19 66 18 46Q16 31 0 27")
    return _solid(
        path(shape, lit(look.cloth, 0.3))
        + mirrored(line("M7 79Q19.6 66 18.6 46Q16.6 30.4 0 26.4", look.trim, 1.4)),
        2.2,
    )


def _scholar(look):
    cap = path(symmetric("M0 3L11 5Q16 14 18 30L0 27"), lit(darker(look.cloth, 0.35))) + mirrored(
        line("M3 4V26M9 6L11 26", look.trim, 0.6)
    )
    return (
        _solid(cap, 1.4)
        + _solid(path("M-19 27Q0 22 19 27V33Q0 28 -19 33Z", lit(look.trim)), 0.5)
        + gem(0, 27.5, 2.6, JADE)
    )


def _straw(look):
    hat = path("M-40 34L0 8L40 34Q0 28 -40 34Z", lit(STRAW)) + join(
        line([(0, 8), (x, 31 + abs(x) / 14)], WOOD, 0.4) for x in range(-35, 36, 7)
    )
    return _solid(path("M-40 34Q0 26 40 34Q0 38 -40 34Z", darker(STRAW, 0.55)) + hat) + circle(
        0, 8, 2, look.cloth
    )


def _fur_cap(look):
    top = _solid(path(symmetric("M0 4Q14 10 18 26L0 26"), lit(look.cloth)), 1.5) + circle(
        0, 5, 2.4, ball(GOLD)
    )
    return top + _fur(symmetric("M0 20Q16 19 24 27L25 52L19 50L17 35Q8 31 0 32"), look.trim)


def _pelt(look):
    ears = mirrored(path("M10 16L21 3L23 24Z", look.trim))
    hide = _fur(symmetric("M0 10Q18 10 24 26L28 62L19 56L17 35Q8 30 0 34"), look.trim)
    muzzle = mirrored(
        path("M5 22L13 18L11 23Z", YELLOW, stroke=INK, stroke_width=0.8)
        + path("M5 32L7 39L9 31.5Z", CREAM)
        + line("M17 24L23 27M19 32L24 35M0 13L5 15", INK, 1.3)
    )
    return _solid(ears) + hide + muzzle + path("M-3.4 27H3.4L0 31.5Z", INK)


def _crown(look):
    points = path(symmetric("M0 2L6 17L12 8L15 19L24 11L20 33Q10 28 0 30"), metal())
    return (
        _solid(points + line("M-20 28Q0 21 20 28", darker(GOLD, 0.5), 0.7), 0.8)
        + gem(0, 19, 3.2, look.cloth)
        + mirrored(gem(12, 23, 1.8, JADE))
    )


def _tiara(look):
    drops = mirrored(line("M14 20L27 13", GOLD, 1.3) + place(tassel(17, look.cloth), 26, 14))
    return drops + place(crest(44, GOLD, look.cloth), 0, 21, (1, 1.4))


def _spire(look):
    tiers = join(
        _solid(rect(-width, y, 2 * width, 6, metal(), 2.5), 0.5)
        for width, y in ((3, 2), (6.5, 7), (11, 12), (15, 17))
    )
    wings = mirrored(path("M18 44Q28 38 27 20Q23 30 18 30Z", metal()))
    band = path(symmetric("M0 21Q12 20 20 28L19.5 35Q9 27 0 32"), metal())
    return line("M0 -4V4", GOLD, 1.6) + tiers + _solid(wings + band, 0.6) + gem(0, 26, 2.4, look.cloth)


def _pin(look):
    return (
        line("M-13 14L13 11", GOLD, 1.3)
        + _solid(path(symmetric("M0 5L5 7L7 18L0 17"), metal(look.trim)), 0.6)
        + gem(0, 12.5, 1.7, look.cloth)
    )


def _feathers(look):
    feather = path(symmetric("M0 -30Q7 -20 0 0"), linear(look.cloth, CREAM, CREAM)) + line(
        "M0 -26V0", INK, 0.3
    )
    return _solid(
        join(place(feather, angle / 4, 28, rotate=angle) for angle in (-50, 50, -25, 25, 0)), 0.5
    ) + _band(look)


HATS = {
    "helmet": _helmet,
    "plumed": _plumed,
    "horned": _horned,
    "winged": _winged,
    "band": _band,
    "bandana": _bandana,
    "turban": _turban,
    "hood": _hood,
    "scholar": _scholar,
    "straw": _straw,
    "fur": _fur_cap,
    "pelt": _pelt,
    "crown": _crown,
    "tiara": _tiara,
    "spire": _spire,
    "pin": _pin,
    "feathers": _feathers,
}
