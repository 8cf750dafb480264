"""Heraldic beasts as symbols, 100 across about the origin. Each takes the colour of its hide."""

from kit.paint import lit
from kit.palette import CREAM, GOLD, INK, JADE, RED, SILVER, WHITE, darker, lighter
from kit.svg import circle, ellipse, line, mirrored, path, polygon, star, symmetric


def _eyes(x, y, colour=INK):
    return mirrored(path(f"M{x} {y + 4}L{x + 13} {y - 5}Q{x + 12} {y + 6} {x} {y + 4}Z", colour))


def _muzzle(y):
    return path(f"M-8 {y}H8L0 {y + 9}Z", INK) + mirrored(line(f"M0 {y + 8}Q2 {y + 17} 12 {y + 15}", INK, 2.5))


def stag(colour=GOLD):
    """A stag's head."""
    antler = line("M7 -8Q34 -16 36 -46M20 -14Q14 -28 17 -40M31 -25L47 -30", lighter(colour), 6)
    return (
        mirrored(antler + path("M12 0L40 -6Q32 12 14 12Z", colour))
        + path(symmetric("M0 -12Q22 -12 17 14L8 44L0 48"), lit(colour))
        + _eyes(3, 10)
        + ellipse(0, 41, 6, 4, INK)
    )


def bull(colour=GOLD):
    """A bull's head."""
    horn = path("M14 -10Q58 -12 42 -48Q40 -26 12 -26Z", lighter(colour, 0.6)) + path(
        "M20 -10L44 -4Q34 10 20 4Z", colour
    )
    return (
        mirrored(horn)
        + path(symmetric("M0 -28Q30 -28 24 2L16 24Q24 44 0 44"), lit(colour))
        + _eyes(6, -4)
        + mirrored(circle(8, 32, 3.5, INK))
    )


def tiger(colour=GOLD):
    """A tiger's head."""
    head = path(
        symmetric("M0 -36L20 -34Q36 -52 42 -34L36 -20L48 8L38 10L42 24Q20 30 14 42L0 46"), lit(colour)
    )
    stripes = mirrored(
        path("M0 -30L16 -27L0 -23ZM0 -19L11 -17L0 -13ZM42 -4L24 4L43 2ZM37 14L21 14L34 21Z", INK)
    )
    return head + stripes + _eyes(9, -6) + _muzzle(14)


def lion(colour=GOLD):
    """A lion's head in its mane."""
    head = path(symmetric("M0 -28Q34 -32 27 4Q20 34 0 37"), lit(lighter(colour)), stroke=INK, stroke_width=2)
    return polygon(star(14, 50, 37), lit(darker(colour, 0.15))) + head + _eyes(6, -8) + _muzzle(8)


def wolf(colour=SILVER):
    """A wolf's head."""
    head = path(symmetric("M0 -22L14 -24L34 -49L36 -12L46 10L32 12L34 24L14 30L8 46L0 48"), lit(colour))
    return (
        head
        + mirrored(path("M21 -22L30 -36L30 -15Z", INK) + line("M7 8L9 30", darker(colour), 2))
        + _eyes(8, -2)
        + ellipse(0, 38, 7, 5, INK)
    )


def elephant(colour=SILVER):
    """An elephant's head."""
    side = path("M14 -28Q54 -46 48 -4Q42 24 18 10Z", darker(colour, 0.15)) + path(
        "M12 8Q16 28 34 30Q14 44 6 16Z", CREAM
    )
    head = path(symmetric("M0 -36Q30 -38 22 -2L9 16L7 46L0 48"), lit(colour), stroke=INK, stroke_width=2)
    return mirrored(side) + head + _eyes(5, -12) + line("M-5 20H5M-5 28H5M-4 36H4", INK, 1.5)


def eagle(colour=GOLD):
    """A bird with spread wings."""
    wing = path("M6 -8Q22 -14 46 -44L47 -24L39 -18L48 -16L42 -2L33 -1L39 5L27 15L6 14Z", lit(colour))
    body = path(symmetric("M0 -22L8 -20Q14 4 7 22L20 44L7 39L0 49"), lit(lighter(colour, 0.15)))
    return (
        mirrored(wing)
        + body
        + path("M8 -18Q12 -40 -4 -38L-18 -28L-7 -27L-8 -18Z", lighter(colour))
        + circle(-2, -32, 2, INK)
    )


def serpent(colour=JADE):
    """A rearing snake."""
    body = line("M-38 30Q-20 46 12 38Q42 26 14 12Q-24 0 -20 -20Q-14 -38 8 -32", lit(colour), 14)
    return (
        body
        + path("M2 -43Q22 -46 34 -28Q16 -18 2 -24Z", lighter(colour, 0.2))
        + circle(16, -35, 2.6, INK)
        + line("M34 -28L45 -22", RED, 3)
    )


def shark(colour=SILVER):
    """A leaping shark."""
    body = path(
        "M-49 6Q-28 -18 -6 -18L12 -42L14 -16Q26 -12 34 -4L48 -24L44 2L49 24L32 9Q18 18 2 20L4 36L-14 20"
        "Q-36 20 -49 6Z",
        lit(colour),
    )
    return body + circle(-31, 0, 2.6, INK) + line("M-42 10L-26 12M-16 -4V8M-10 -4V8", INK, 2)


def dragon(colour=GOLD):
    """A dragon's head, facing left."""
    mane = path("M4 -24L44 -28L32 -14L50 -6L36 2L48 18L34 20L42 40L24 46L10 0Z", darker(colour, 0.25))
    head = "M-46 -16Q-40 -26 -32 -16L-18 -18Q-10 -32 8 -26Q30 -18 28 10Q26 30 32 46H-2Q6 30 0 20L-32 26"
    head += "L-38 16L-12 6L-44 0Z"
    teeth = path("M-40 0L-36 9L-32 2L-27 9L-23 3ZM-33 14L-30 8L-26 12Z", WHITE)
    horn = path("M-4 -26Q6 -46 36 -49Q16 -40 12 -22Z", lighter(colour, 0.7))
    return (
        mane
        + horn
        + path(head, lit(colour))
        + teeth
        + path("M-14 -12L2 -20Q2 -8 -14 -12Z", INK)
        + line("M4 24H22M4 32H24M3 40H26M8 -4Q18 4 6 14", darker(colour, 0.5), 2)
    )
