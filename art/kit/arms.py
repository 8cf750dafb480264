"""Weapons and gear as symbols about the origin. Weapons stand upright and are 130 long: see `slanted`."""

from kit import symbols
from kit.effects import rough, textured
from kit.ornaments import gem
from kit.paint import ball, halo, linear, lit, metal, scales, tube
from kit.palette import (
    BLACK,
    BLUE,
    CREAM,
    CYAN,
    GOLD,
    INK,
    IRON,
    PARCHMENT,
    RED,
    SILVER,
    STRAW,
    WHITE,
    WOOD,
    darker,
    lighter,
)
from kit.svg import circle, ellipse, join, line, mirrored, path, place, rect, symmetric

_SEAM = {"stroke": INK, "stroke_width": 1, "stroke_opacity": 0.7}


def slanted(weapon):
    """A weapon laid across the diagonal of the 100 by 100 square."""
    return place(weapon, rotate=45, scale=0.96)


def crossed(weapon):
    """Two of a weapon, crossed."""
    return place(weapon, rotate=-42, scale=0.92, flip=True) + place(weapon, rotate=42, scale=0.92)


def _steel(colour):
    return linear(
        (0, lighter(colour, 0.9), 1),
        (0.48, lighter(colour, 0.25), 1),
        (0.52, darker(colour, 0.35), 1),
        (1, colour, 1),
        angle=90,
    )


def _hilt(trim, grip):
    binding = line("M-4 37L4 40M-4 43L4 46M-4 49L4 52", darker(grip, 0.6), 1.2)
    guard = path(symmetric("M0 22Q10 28 21 20Q22 32 8 34L0 37"), metal(trim), **_SEAM)
    return (
        rect(-4.5, 30, 9, 28, tube(grip))
        + binding
        + circle(0, 59, 6.5, ball(trim), **_SEAM)
        + guard
        + gem(0, 29, 3.6, grip)
    )


def _shaft(top, trim, grip):
    rings = join(rect(-4.6, y, 9.2, 4.5, metal(trim), 1.5) for y in (top, 24, 60))
    return rect(-3.3, top, 6.6, 64 - top, tube(grip), 2) + rings


def sword(blade=SILVER, trim=GOLD, grip=RED, breadth=9):
    """A straight, double-edged sword."""
    return path(symmetric(f"M0 -66L{breadth} -50L{breadth - 1} 28L0 28"), _steel(blade)) + _hilt(trim, grip)


def sabre(blade=SILVER, trim=GOLD, grip=RED):
    """A broad, curved blade."""
    body = path("M-7 28Q-18 -30 10 -66Q8 -50 16 -42Q4 -10 6 28Z", metal(blade, 100))
    return (
        body
        + line("M-5 24Q-14 -28 7 -60", lighter(blade, 0.9), 2.2)
        + line("M2 20Q0 -14 8 -38", darker(blade, 0.5), 1.4)
        + _hilt(trim, grip)
    )


def spear(blade=SILVER, trim=GOLD, grip=WOOD):
    """A leaf-bladed spear with a red tuft."""
    tuft = path("M-4 -22Q-16 -12 -13 4L-6 -4L-2 7L4 -3L12 5Q15 -12 4 -22Z", lit(RED))
    return (
        _shaft(-24, trim, grip)
        + tuft
        + path(symmetric("M0 -68Q5 -52 12 -38Q6 -30 4 -22L0 -22"), _steel(blade))
        + gem(0, -22, 5, trim)
    )


def glaive(blade=SILVER, trim=GOLD, grip=WOOD):
    """A crescent blade on a pole."""
    body = path("M-5 -6Q-30 -38 6 -68Q2 -52 8 -42L16 -42L9 -32L13 -26Q5 -22 5 -6Z", metal(blade, 100))
    return (
        _shaft(-8, trim, grip)
        + body
        + line("M-7 -13Q-23 -38 1 -61", lighter(blade, 0.9), 2.2)
        + gem(0, -7, 6.5, trim)
    )


def axe(blade=SILVER, trim=GOLD, grip=WOOD):
    """A double-bitted axe."""
    bit = path("M3 -36Q16 -36 22 -54Q46 -26 22 2Q16 -16 3 -16Z", metal(blade, 120)) + line(
        "M24 -48Q41 -26 24 -4", lighter(blade, 0.9), 2.4
    )
    return (
        _shaft(-46, trim, grip)
        + path("M0 -62L5 -46H-5Z", _steel(blade))
        + mirrored(bit)
        + gem(0, -26, 8, trim)
    )


def hammer(blade=SILVER, trim=GOLD, grip=WOOD):
    """A war hammer."""
    head = rect(-26, -48, 52, 30, metal(blade), 3) + mirrored(rect(20, -52, 9, 38, metal(trim), 3, **_SEAM))
    return _shaft(-18, trim, grip) + path("M0 -63L7 -47H-7Z", _steel(trim)) + head + gem(0, -33, 8, CYAN)


def bow(blade=WOOD, trim=GOLD, grip=RED):
    """A recurved bow with an arrow on the string."""
    limb = path("M-22 0Q-24 -26 0 -40Q14 -48 8 -62Q22 -46 6 -34Q-13 -22 -13 0Z", lit(blade, 0.45))
    arrow = (
        line("M-34 0H32", STRAW, 2.6)
        + path("M-48 0L-33 -6V6Z", metal(trim))
        + path("M18 0L26 -7H36L30 0L36 7H26Z", grip)
    )
    return (
        line("M12 -50L24 0L12 50", CREAM, 1.2)
        + limb
        + place(limb, scale=(1, -1))
        + rect(-23, -10, 11, 20, tube(grip), 3)
        + arrow
    )


def staff(blade=CYAN, trim=GOLD, grip=WOOD):
    """A sorcerer's staff."""
    return (
        _shaft(-30, trim, grip)
        + circle(0, -46, 12, ball(blade))
        + mirrored(path("M0 -26Q26 -34 14 -64Q18 -38 0 -33Z", metal(trim)))
    )


def shield(colour=BLUE, trim=GOLD, sign=""):
    """A shield bearing a boss or another symbol."""
    shape = symmetric("M0 -47Q18 -36 40 -36Q44 26 0 48")
    device = place(sign, 0, -1, 0.48) if sign else line("M0 -36V36M-30 -6H30", trim, 5) + gem(0, -6, 11, trim)
    return path(shape, metal(trim)) + place(path(shape, lit(colour, 0.45), **_SEAM), scale=0.8) + device


def helmet(colour=GOLD, plume=RED):
    """A general's helmet."""
    flaps = mirrored(
        path("M18 0H34Q36 24 46 38Q30 48 18 38Z", scales(colour, 9), stroke=colour, stroke_width=3)
    )
    dome = path(symmetric("M0 -32C24 -30 36 -14 35 8Q14 0 0 14"), ball(colour))
    horns = mirrored(path("M3 0Q30 -6 34 -42Q20 -18 3 -14Z", metal(lighter(colour)), **_SEAM))
    return (
        rect(-22, 0, 44, 34, INK, 8)
        + flaps
        + place(symbols.flame(plume), 0, -35, 0.34)
        + dome
        + horns
        + gem(0, -6, 8, plume)
    )


def cuirass(colour=IRON, trim=GOLD, surface=None, pauldrons=True, sign=""):
    """Body armour. `surface` is a paint for the plates; `sign` is a symbol for the breast."""
    surface = surface or scales(colour, 8)
    edge = {"stroke": metal(trim), "stroke_width": 2.4}
    torso = symmetric("M0 -28Q10 -28 13 -40L30 -35Q24 -14 27 -6L21 16L0 16")
    skirt = mirrored(path("M1 14H22L33 41Q16 48 3 45Z", surface, **edge))
    rounding = path(torso, linear((WHITE, 0.35), (WHITE, 0), (BLACK, 0.45), angle=100))
    plates = path("M30 -22L46 -18L47 -4L31 -8Z", surface, **edge) + path(
        "M20 -39Q44 -42 49 -16Q34 -16 24 -24Z", ball(colour), **edge
    )
    sleeves = path("M26 -37L47 -14L36 -2L24 -14Z", lit(colour), **edge)
    breast = circle(0, -10, 12, ball(trim), **_SEAM) + place(sign, 0, -10, 0.2) if sign else ""
    belt = rect(-23, 11, 46, 8, tube(darker(RED), 180), 2) + rect(-6, 9, 12, 12, metal(trim), 3, **_SEAM)
    return join(
        ellipse(0, -34, 14, 8, darker(colour, 0.7)),
        skirt,
        path(torso, surface, **edge),
        rounding,
        mirrored(plates if pauldrons else sleeves),
        breast,
        belt,
    )


def cloak(colour=RED, trim=GOLD, surface=None, fur=None):
    """A cloak, with a paint over its cloth and a fur collar of some colour if wanted."""
    shape = "M-14 -36Q-30 -30 -33 -6Q-36 20 -47 36Q-30 48 -14 41Q6 50 22 41Q38 46 49 32Q36 16 33 -6"
    shape += "Q30 -30 14 -36Z"
    folds = linear(
        colour,
        lighter(colour, 0.4),
        darker(colour, 0.25),
        lighter(colour, 0.2),
        darker(colour, 0.3),
        colour,
        darker(colour, 0.55),
        angle=95,
    )
    lining = path(
        "M0 -26Q-6 10 -14 41Q6 50 22 41Q6 6 0 -26Z", darker(colour, 0.62), stroke=trim, stroke_width=2.4
    )
    hood = path(
        "M0 -24Q-26 -26 -20 -44Q0 -50 20 -44Q26 -26 0 -24Z", lit(colour), stroke=trim, stroke_width=2
    ) + ellipse(0, -39, 12, 5, darker(colour, 0.7))
    collar = (
        rough(ellipse(0, -31, 30, 13, lit(fur)), 8, 4) + ellipse(0, -37, 11, 4, darker(fur, 0.7))
        if fur
        else hood
    )
    creases = line("M-20 -14Q-22 14 -30 38M20 -14Q24 14 34 36", darker(colour, 0.5), 1.4, opacity=0.7)
    return join(
        path(shape, folds, stroke=trim, stroke_width=2),
        path(shape, surface) if surface else "",
        creases,
        lining,
        collar,
        gem(0, -23, 5, trim),
    )


def horse_head(coat=WOOD, mane=INK, bridle=GOLD, surface=None, barding=None):
    """A horse's head facing left, with a paint over its coat and a face plate of some colour if wanted."""
    head = "M-8 -34Q-20 -26 -28 -12L-44 10Q-48 20 -38 25Q-30 27 -25 19Q-12 16 -4 6Q-2 26 -16 46H38"
    head += "Q42 -6 20 -28Q14 -34 8 -35L6 -49L-3 -37Z"
    hair = "M2 -38Q22 -46 34 -34L29 -32Q44 -26 46 -10L41 -13Q52 2 49 18L45 13Q52 30 46 46H32Q34 0 2 -28Z"
    plate = (
        path("M-6 -35L4 -24L-10 -22L-20 -6L-34 8L-41 5L-26 -18L-30 -38L-17 -28Z", metal(barding), **_SEAM)
        if barding
        else ""
    )
    return join(
        path("M-12 -30L-9 -48L0 -34Z", darker(coat)),
        path(head, lit(coat, 0.4, 130)),
        path(head, surface) if surface else "",
        ellipse(-2, -6, 13, 13, halo(lighter(coat, 0.6), 0.6)),
        ellipse(-38, 16, 10, 10, halo(darker(coat, 0.7), 0.8)),
        line("M-4 6Q8 2 9 -10M6 16Q10 30 2 44", darker(coat, 0.5), 1.6, opacity=0.7),
        textured(
            path(hair, lit(mane, 0.4)) + path("M4 -37Q-16 -40 -22 -22Q-10 -30 2 -28Z", mane), (12, 1.5), 0.5
        ),
        plate,
        line("M-36 1L-25 18M-29 11L8 -22M-27 15Q0 40 30 22", bridle, 2.8),
        circle(-28, 12, 3.4, ball(GOLD)),
        ellipse(-13, -15, 3.8, 3, INK),
        circle(-14, -16, 1, WHITE),
        ellipse(-40, 13, 1.8, 2.6, INK),
    )


def book(colour=BLUE, trim=GOLD, sign=""):
    """A thread-bound book with a symbol on its cover."""
    pages = path("M-30 36L-24 45H38V-34L32 -42Z", CREAM) + line("M-24 41H35V-34", STRAW, 1.2)
    cover = rect(-36, -44, 68, 81, lit(colour, 0.4), 3) + rect(
        -20, -37, 46, 67, stroke=trim, stroke_width=1.8
    )
    stitches = line("M-26 -43V36M-35 -30H-26M-35 -12H-26M-35 6H-26M-35 24H-26", CREAM, 1.6)
    device = (
        place(sign, 3, -4, 0.42)
        if sign
        else rect(-4, -30, 15, 44, PARCHMENT) + line("M3.5 -24V10", INK, 4, stroke_dasharray="4 7")
    )
    return place(pages + cover + stitches + device, rotate=-8, scale=0.96)


def banner(colour=RED, trim=GOLD, sign="", cut="swallow"):
    """A flag on its pole, bearing a symbol. `cut` is "swallow", "pennant", "square" or "flame"."""
    flies = {
        "swallow": "Q20 -28 48 -36L34 -6L47 24Q20 32 4 24",
        "pennant": "Q26 -22 50 0Q20 8 4 20",
        "square": "Q22 -30 44 -36Q40 -6 45 24Q22 30 4 24",
        "flame": "Q22 -30 48 -40L39 -26L50 -20L39 -12L50 -3L39 3L49 13L38 16L45 28Q22 30 4 24",
    }
    folds = linear(
        lighter(colour, 0.1),
        lighter(colour, 0.35),
        darker(colour, 0.25),
        lighter(colour, 0.15),
        darker(colour, 0.35),
        angle=100,
    )
    cloth = path(f"M-33 -32Q-14 -42 4 -35{flies[cut]}Q-14 18 -33 28Z", folds, stroke=trim, stroke_width=3.4)
    pole = rect(-39, -38, 7, 86, tube(WOOD), 2) + path("M-35.5 -52L-29 -39L-35.5 -34L-42 -39Z", metal())
    return cloth + place(sign, 0, -5, 0.46) + pole
