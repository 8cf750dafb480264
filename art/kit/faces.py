"""Faces, hair and beards for kit.busts.

The face is symmetric about x = 0: the crown is at y = 18, the eyes at 44 and the chin at 68.
"""

from kit.effects import blur, outline, relief, shadow, textured
from kit.ornaments import gem
from kit.paint import ball, linear, lit, metal, radial
from kit.palette import (
    BLACK,
    CREAM,
    CYAN,
    GOLD,
    INK,
    JADE,
    PINK,
    RED,
    SILVER,
    WHITE,
    YELLOW,
    darker,
    lighter,
    mix,
)
from kit.svg import around, circle, clip, ellipse, join, line, mirrored, path, place, rect, symmetric

_JAWS = {
    "fine": "M0 20C14 20 17.5 30 17 42Q16.5 53 10.5 60.5Q4 67 0 67",
    "lean": "M0 20C14 20 17.5 30 17 42Q16.5 54 12 61Q6 69 0 69",
    "square": "M0 20C15 20 18.5 30 18 42Q18.5 54 16 60Q8 69.5 0 69.5",
    "round": "M0 20C15 20 18 30 18.5 42Q22 54 17 62Q10 70 0 70",
}

# The heights of a brow's inner end, arch and outer end; how far the eye is open; the curve of the mouth.
_MOODS = {
    "calm": (39.2, 37, 38.6, 1, 0.5),
    "kind": (38.2, 36.4, 39, 1, 1.9),
    "stern": (40.6, 38, 37.6, 0.8, -0.5),
    "fierce": (41.6, 37.6, 35.6, 0.88, -1.4),
    "sly": (40.2, 36.6, 37, 0.6, 1.5),
}

_HAIR_BEHIND = {
    "long": path(symmetric("M0 14C24 14 25 36 25 50Q26 72 33 92L0 92")),
    "wild": path(
        symmetric(
            "M0 11Q6 6 15 7L12 12Q22 12 27 22L22 21Q28 32 31 46L26 41Q27 56 33 66L26 63Q26 70 28 76L0 76"
        )
    ),
    "buns": circle(-18, 18, 9) + circle(18, 18, 9) + path(symmetric("M0 15C22 15 23 40 20 58L0 58")),
    "tail": path("M0 16Q8 0 24 8Q36 18 31 44Q29 64 38 80Q20 70 21 46Q22 26 12 20Z"),
    "updo": ellipse(0, 11, 12, 9) + path(symmetric("M0 14C28 14 27 44 19 56L0 56")),
    "knot": ellipse(0, 12, 6.5, 7),
}

_SWEPT_BACK = symmetric("M0 15C17 15 22 28 18.6 47L16.4 48Q17 38 13 34Q12 27 4 28L0 30")
_PARTED = symmetric("M0 15C20 15 23 34 20 52Q19 62 15 70Q18 52 14.5 40Q6 35 0 25")
_FRINGE = (
    "M-19 52C-25 26 -15 15 0 15C17 15 24 28 19 54L15 38L12 32Q6 38 -2 39L2 31Q-4 38 -12 39L-10 34L-15.5 41Z"
)
_HAIR_IN_FRONT = {
    "long": _PARTED,
    "wild": _FRINGE,
    "buns": _FRINGE,
    "tail": _FRINGE,
    "updo": _PARTED,
    "knot": _SWEPT_BACK,
    "short": _FRINGE,
}

_MOUSTACHE = symmetric("M0 56.4Q5 54 8 57.6Q10 60.6 13 60.4Q7 63 4.6 59Q2 58 0 58")
_DROOPING = symmetric("M0 56.2Q7 54 8.6 60Q9.6 68 8 75Q6.6 62 4.6 59Q2 57.8 0 58")
_BEARDS = {
    "moustache": (_MOUSTACHE,),
    "goatee": (symmetric("M0 63.4L3 63.4Q6.6 68 0 79"), _MOUSTACHE),
    "short": (symmetric("M0 63Q7 64 9 58Q15 56 17 45L18.6 45Q20 62 11 69Q5 74 0 74"), _MOUSTACHE),
    "bushy": (
        symmetric("M0 63Q7 64 9 57Q15 55 17 44L20 46L24 56L21 57L23 67L18 66L17 76L12 73L8 82L4 78L0 85"),
        _MOUSTACHE,
    ),
    "long": (symmetric("M0 63Q6 64 9 60Q14 58 16 52Q17 68 11 78Q7 94 0 101"), _DROOPING),
    "wisp": (symmetric("M0 63.6L3 63.6Q7 74 0 94"), _DROOPING),
}


def strands(drawing):
    """Makes a flat shape look like hair or fur."""
    return outline(relief(textured(drawing, (1.1, 16), 0.55), 1.6, 0.3, 0.5), 0.4)


def hair_behind(look):
    """The hair that hangs behind the head and shoulders."""
    shapes = _HAIR_BEHIND.get(look.hairstyle)
    return (
        strands(clip(rect(-45, 0, 90, 100, linear(look.hair, darker(look.hair, 0.45))), shapes))
        if shapes
        else ""
    )


def hair_in_front(look):
    """The hair that frames the face, with its sheen."""
    shape = _HAIR_IN_FRONT.get(look.hairstyle)
    if not shape:
        return ""
    sheen = clip(
        blur(line("M-15 28Q-6 19 10 23", lighter(mix(look.hair, SILVER, 0.25), 0.5), 3, opacity=0.7), 1.3),
        path(shape),
    )
    return shadow(strands(path(shape, lit(look.hair, 0.2)) + sheen), 0.9, 0.4, 1.2, 0.4)


def neck(look):
    """The neck, in the shadow of the jaw."""
    width = 6.5 if look.female else 10
    shape = symmetric(f"M0 56L{width} 56Q{width - 1} 72 {width + 8} 78L0 96")
    return path(shape, linear(_shade(look.skin, 0.7), _shade(look.skin, 0.4), look.skin, look.skin))


def face(look):
    """The ears, the modelled face and its features, turned a little to the right."""
    shape = path(symmetric(_JAWS[look.jaw]), look.skin)
    ears = mirrored(
        ellipse(17.8, 47, 2.6, 5, _shade(look.skin, 0.2)) + ellipse(18.3, 47, 1, 2.8, _shade(look.skin, 0.6))
    )
    features = join(
        mirrored(_eye(look)),
        _glints(look),
        mirrored(_brow(look)),
        _nose(look),
        _mouth(look),
        _wrinkles(look) if look.old else "",
    )
    return (
        outline(ears + shape, 0.4, _shade(look.skin, 1)) + clip(_modelling(look), shape) + place(features, 1)
    )


def beard(look):
    """The beard and moustache, if any."""
    return place(
        join(strands(path(shape, lit(look.hair, 0.2))) for shape in _BEARDS.get(look.beard, ())), 0.6
    )


def _shade(skin, amount):
    return mix(skin, mix(darker(skin, 0.6), "#6a2018", 0.5), amount)


def _modelling(look):
    dark, depth = _shade(look.skin, 0.75), 0.4 if look.female else 0.7
    planes = path("M13 18Q17 36 13.5 46Q15 56 3 70H26V18Z", dark, opacity=depth + 0.15)
    planes += mirrored(ellipse(7.5, 42, 6, 2.8, dark, opacity=depth * 0.8), 1) + line(
        "M-18 48Q-15 60 -7 68", dark, 3, opacity=depth * 0.6
    )
    light = (
        ellipse(-4, 33, 8, 4, CREAM, opacity=0.5)
        + ellipse(-9, 49.5, 4, 2.4, CREAM, opacity=0.45)
        + ellipse(0, 65, 3, 1.5, CREAM, opacity=0.4)
    )
    blush = mirrored(ellipse(10, 52, 4.5, 2.8, "#e85a50", opacity=0.36 if look.female else 0.16), 1)
    return blur(planes + light + blush, 1.5)


def _eye(look):
    opening = _MOODS[look.mood][3] * (4.3 if look.female else 3.2)
    lid = f"M3.4 45Q6.6 {44.4 - opening * 1.15:.2f} 12.2 43.3"
    white = path(lid + f"Q8.6 {45 + opening * 0.55:.2f} 3.4 45Z", linear("#b8a8a0", WHITE, WHITE))
    radius = 2.35 if look.female else 1.95
    iris = circle(7.4, 44, radius, linear(darker(look.eyes, 0.7), lighter(look.eyes, 0.3))) + circle(
        7.4, 44, radius * 0.45, BLACK
    )
    lashes = line(lid + ("L13.4 42.2" if look.female else ""), INK, 1.05 if look.female else 0.85)
    creases = place(line(lid, _shade(look.skin, 0.7), 0.35), 0, -1.3) + line(
        f"M5 {45.3 + opening * 0.2:.2f}Q9 {45.4 + opening * 0.4:.2f} 12 44.2", _shade(look.skin, 0.8), 0.35
    )
    return white + clip(iris, white) + creases + lashes


def _glints(look):
    return join(circle(x - 0.8, 43.6, 0.55 if look.female else 0.42, WHITE) for x in (-7.4, 7.4))


def _brow(look):
    inner, arch, outer = _MOODS[look.mood][:3]
    weight = 0.9 if look.female else 2.3
    shape = f"M2.8 {inner}L3.2 {inner - weight:.1f}Q9 {arch - weight * 1.3 - 0.6:.1f} 14.4 {outer}"
    shape += f"Q9 {arch - 0.4:.1f} 2.8 {inner}Z"
    return path(shape, darker(look.hair, 0.3))


def _nose(look):
    width, dark = (2 if look.female else 3.2), _shade(look.skin, 0.85)
    flank = blur(
        path(
            f"M1.4 43L{width + 0.8} 53L0 55.4L-2 54.4L1.4 52.6Z", dark, opacity=0.45 if look.female else 0.7
        ),
        0.55,
    )
    nostrils = line(f"M{-width} 53.4Q-1.4 53.6 0 54.6Q1.4 53.6 {width} 53.4", dark, 0.6)
    return flank + nostrils + blur(line("M-.4 45V51.6", CREAM, 1.1, opacity=0.65), 0.4)


def _mouth(look):
    curve = _MOODS[look.mood][4]
    half, corner = (4.2 if look.female else 5.4), 59.6 - curve * 0.5
    lips = mix(look.skin, "#c81e34", 0.75) if look.female else _shade(look.skin, 0.32)
    shape = symmetric(f"M0 58.5L1.4 57.9L{half} {corner}Q2.6 62.4 0 62.2")
    parting = line(f"M{-half} {corner}Q0 {60 + curve * 0.45} {half} {corner}", darker(lips, 0.6), 0.65)
    return path(shape, lips) + parting + ellipse(-0.6, 61.2, 1.4, 0.4, WHITE, opacity=0.4)


def _wrinkles(look):
    lines = "M0 33Q5 32 9 33.4M5 48Q9 49.4 12.4 47M4.6 53Q8 56 8.4 60M13.4 44.6L15 45.6"
    return mirrored(line(lines, _shade(look.skin, 0.7), 0.45, opacity=0.8))


# Marks and trinkets that are worn over the face.
MARKS = {
    "patch": line("M-18 36L18 49", INK, 1.2) + ellipse(8.5, 44.6, 5.4, 4.4, ball("#30241c")),
    "scar": line("M-10 35L-6 54M-10.4 49L-5 48M-9.4 52L-4.6 51", "#9a4034", 0.8),
    "paint": mirrored(line("M7 49.5L15 48M8 52.5L14.5 51.5", "#d83820", 1.4), 1),
    "jewel": gem(1, 35, 1.3, RED),
    "earrings": mirrored(
        circle(18, 54.5, 2.6, stroke=GOLD, stroke_width=1) + circle(18, 58.4, 1.2, ball(JADE))
    ),
    "spectacles": mirrored(
        circle(8.6, 44.4, 5.2, radial((WHITE, 0), (CYAN, 0.35)), stroke=GOLD, stroke_width=1)
        + line("M1 43.4H3.4M14 43L18 42", GOLD, 0.9),
        1,
    ),
    "veil": path(symmetric("M0 48Q10 52 18 49Q18 64 0 76"), lit("#38304c"))
    + line("M-13 56Q0 62 13 56M-9 63Q0 68 9 63", INK, 0.5),
    "mask": path(symmetric("M0 47L4 50L18 47Q18 62 6 71L0 72"), metal(SILVER), stroke=INK, stroke_width=0.6)
    + mirrored(line("M1.6 58V66M5 58V65M8.4 57V62", INK, 1.2)),
    "flower": place(
        around(ellipse(0, -3.4, 2.6, 3.4, lit(PINK), stroke=darker(PINK), stroke_width=0.3), 5)
        + circle(0, 0, 1.6, YELLOW),
        -16,
        26,
    ),
}
