"""Things, 100 across about the origin. Finish one with `panels.icon` or `panels.medallion`."""

from kit.ornaments import gem
from kit.paint import ball, linear, lit, metal, tube
from kit.palette import (
    BLUE,
    CREAM,
    CYAN,
    GOLD,
    GRASS,
    GREEN,
    INK,
    IRON,
    JADE,
    ORANGE,
    PARCHMENT,
    PINK,
    PURPLE,
    RED,
    SILVER,
    SKIN,
    STONE,
    STRAW,
    WATER,
    WOOD,
    YELLOW,
    darker,
    lighter,
    mix,
)
from kit.svg import (
    around,
    circle,
    ellipse,
    join,
    line,
    mirrored,
    path,
    place,
    polar,
    polygon,
    rect,
    star,
    symmetric,
)


def ingot(colour=GOLD):
    """A boat-shaped ingot."""
    hull = path(symmetric("M0 4Q30 2 49 -20Q48 10 30 28Q18 36 0 36"), metal(colour))
    hollow = path(symmetric("M0 -14Q30 -12 49 -20Q36 8 0 10"), mix(colour, INK, 0.35))
    return (
        hollow
        + ellipse(0, -8, 24, 23, ball(lighter(colour, 0.1)))
        + hull
        + line("M-44 -14Q-28 5 0 5Q28 5 44 -14", lighter(colour, 0.85), 3.5)
    )


def coin(colour=SILVER):
    """A coin with a square hole."""
    marks = around(line("M-6 -24H6M0 -29V-19", darker(colour, 0.45), 3.5), 4)
    hole = rect(-10, -10, 20, 20, darker(colour, 0.8), stroke=lighter(colour, 0.7), stroke_width=3)
    return (
        circle(0, 0, 43, metal(colour))
        + circle(0, 0, 34, lit(colour, 0.3, 335), stroke=darker(colour, 0.4), stroke_width=2)
        + marks
        + hole
    )


def coins(colour=SILVER):
    """Two coins, one over the other."""
    return (
        place(coin(darker(colour, 0.15)), 14, -12, 0.78)
        + circle(-9, 9, 39, INK)
        + place(coin(colour), -10, 10, 0.86)
    )


def sheaf():
    """Ears of grain."""
    kernels = (
        mirrored(place(ellipse(0, -7, 5, 9, lit(YELLOW), stroke=WOOD, stroke_width=1.5), 0, y, rotate=36))
        for y in range(-56, -20, 11)
    )
    ear = line("M0 22V-50", STRAW, 5) + ellipse(0, -66, 4.5, 8, YELLOW) + join(kernels)
    return place(
        join(place(ear, rotate=angle) for angle in (-27, 27, 0)) + rect(-10, -5, 20, 10, RED, 3), y=24
    )


def medal(colour=GOLD, ribbon=RED):
    """A star on a ribbon."""
    straps = mirrored(path("M8 -46H34L12 0H-12Z", lit(ribbon)))
    return (
        straps + circle(0, 15, 32, metal(colour)) + place(polygon(star(5, 24, 11), darker(ribbon, 0.1)), y=16)
    )


def crown(colour=GOLD, stone=RED):
    """A jewelled crown."""
    body = path(symmetric("M0 -36L18 -2L42 -24L34 32L0 34"), metal(colour))
    pearls = join(circle(x, y, 7, ball(CREAM)) for x, y in ((0, -38), (-42, -26), (42, -26)))
    return body + rect(-36, 22, 72, 14, metal(colour), 4) + pearls + gem(0, 7, 9, stone)


def hourglass(sand=YELLOW):
    """Time."""
    glass = path(symmetric("M0 -38L25 -38Q26 -12 5 0Q26 12 25 38L0 38"), lit("#a8dce8"))
    grains = path("M-16 -18H16L2 0V18L22 36H-22L-2 18V0Z", sand)
    return glass + grains + join(rect(-34, y, 68, 12, metal(), 4) for y in (-47, 35))


def clock(colour=GOLD):
    """A dial with two hands."""
    return (
        circle(0, 0, 45, metal(colour))
        + circle(0, 0, 34, lit(CREAM, 0.15))
        + around(circle(0, -28, 2.5, WOOD), 4)
        + line("M0 -22V0L16 10", INK, 7)
    )


def padlock(colour=GOLD):
    """Locked."""
    shackle = line("M-20 0V-20A20 20 0 0 1 20 -20V0", metal(SILVER), 11)
    return (
        shackle + rect(-35, -8, 70, 52, metal(colour), 8) + circle(0, 12, 7, INK) + line("M0 14V30", INK, 6)
    )


def crystal(colour=CYAN):
    """A cut gem."""
    return join(
        path("M-26 -34H26L46 -10L0 44L-46 -10Z", colour),
        path("M-26 -34H0L-18 -10H-46Z", lighter(colour, 0.8)),
        path("M0 -34L18 -10H-18Z", lighter(colour, 0.5)),
        path("M-18 -10H18L0 44Z", lighter(colour, 0.2)),
        path("M18 -10H46L0 44Z", darker(colour, 0.4)),
    )


def orb(colour=JADE):
    """A glowing sphere on a stand."""
    swirl = line(
        "M-20 -2Q-18 -26 4 -24Q20 -20 16 -6Q10 6 0 0Q-6 -8 3 -11", lighter(colour, 0.9), 5, opacity=0.85
    )
    return path("M-28 46L-16 22H16L28 46Z", metal()) + circle(0, -8, 38, ball(colour)) + swirl


def flame(colour=ORANGE):
    """Fire."""
    tongue = "M2 -48Q4 -26 20 -14Q24 -20 24 -28Q42 -4 36 18Q28 44 0 45Q-30 44 -36 18Q-40 -2 -22 -22"
    tongue += "Q-22 -10 -16 -6Q-18 -30 2 -48Z"
    return path(tongue, linear(darker(colour, 0.15), lighter(colour, 0.3))) + place(
        path(tongue, lighter(colour, 0.85)), 0, 20, 0.5
    )


def bolt(colour=YELLOW):
    """Lightning."""
    return path("M-6 -48H28L10 -14H32L-18 49L-6 6H-28Z", lit(colour, 0.4))


def drop(colour=WATER):
    """Water."""
    return path(symmetric("M0 -48Q10 -24 26 -4C44 22 24 46 0 46"), ball(colour))


def leaf(colour=GREEN):
    """A herb."""
    return path("M-34 34Q-52 -34 42 -42Q50 42 -34 34Z", lit(lighter(colour, 0.2))) + line(
        "M-42 44Q-10 0 26 -26M-14 10L-14 -14M-4 -1L20 4", darker(colour), 4
    )


def crescent(colour=CREAM):
    """The moon."""
    return path("M14 -43A45 45 0 1 0 43 16A36 36 0 0 1 14 -43Z", lit(colour))


def radiant_sun(colour=GOLD):
    """The sun."""
    return polygon(star(12, 49, 30), lit(colour)) + circle(
        0, 0, 25, ball(lighter(colour, 0.2)), stroke=darker(colour, 0.4), stroke_width=3
    )


def lotus(colour=PINK):
    """A flower seen from the side."""
    petal = path(
        symmetric("M0 -64Q30 -30 0 0"),
        linear(lighter(colour, 0.7), colour),
        stroke=darker(colour, 0.45),
        stroke_width=2.5,
    )
    return place(
        join(
            place(petal, rotate=angle, scale=size)
            for angle, size in ((-70, 0.8), (70, 0.8), (-35, 0.95), (35, 0.95), (0, 1.1))
        ),
        y=30,
    )


def heart(colour=RED):
    """Life."""
    return path(symmetric("M0 -20C14 -52 52 -38 44 -6Q38 16 0 42"), ball(lighter(colour, 0.2)))


def skull(colour=CREAM):
    """Losses."""
    bone = path(symmetric("M0 -44C44 -44 48 6 24 20L22 42L0 44"), lit(colour))
    return (
        bone
        + mirrored(ellipse(16, -4, 11, 12, INK) + line("M7 31V43", INK, 3.5))
        + path("M0 9L6 21H-6Z", INK)
    )


def purse(colour=RED):
    """A money bag."""
    bag = path(symmetric("M0 -38L22 -46L12 -22C52 0 54 46 0 46"), ball(colour))
    return bag + line("M-14 -21H14", GOLD, 7) + place(coin(GOLD), 0, 14, 0.48)


def chest(colour=RED):
    """A treasure chest."""
    lid = path("M-46 -2V-14Q-46 -38 -24 -38H24Q46 -38 46 -14V-2Z", lit(lighter(colour, 0.15)))
    bands = mirrored(rect(23, -38, 10, 76, metal())) + rect(-47, -6, 94, 9, metal())
    return (
        rect(-44, -2, 88, 40, lit(darker(colour, 0.15)), 4)
        + lid
        + bands
        + rect(-10, -12, 20, 26, metal(), 5, stroke=INK, stroke_width=2)
        + circle(0, 1, 4, INK)
    )


def letter():
    """A sealed letter."""
    folds = line("M-45 30L-10 -2M45 30L10 -2", STRAW, 3) + path(
        "M-46 -31H46L0 10Z", CREAM, stroke=WOOD, stroke_width=3
    )
    return rect(-47, -32, 94, 64, lit(PARCHMENT, 0.2), 5) + folds + circle(0, 7, 12, ball(RED))


def brush():
    """A writing brush."""
    tuft = path(symmetric("M0 14L8 14Q18 36 0 62"), linear(CREAM, CREAM, IRON, INK))
    return place(rect(-6.5, -58, 13, 70, tube(STRAW), 4) + tuft + rect(-9, 6, 18, 11, metal(), 2), rotate=42)


def scroll(colour=RED, paper=PARCHMENT, sign=""):
    """An open scroll bearing lines of writing or another symbol."""
    writing = (
        place(sign, scale=0.46)
        if sign
        else line("M-16 -18V16M-5 -18V6M6 -18V18M17 -18V2", WOOD, 4, stroke_dasharray="9 6")
    )
    roller = rect(33, -45, 7, 90, metal(), 3) + rect(28, -37, 17, 74, tube(colour), 4)
    return rect(-32, -32, 64, 64, lit(paper, 0.2)) + writing + mirrored(roller)


def mallet():
    """A builder's hammer."""
    return place(
        rect(-6, -24, 12, 76, tube(lighter(WOOD)), 4)
        + rect(-30, -46, 60, 30, metal(SILVER), 6)
        + rect(-8, -48, 16, 34, metal(), 2),
        rotate=38,
    )


def drum(colour=RED):
    """A war drum."""
    body = path("M-38 -20Q-52 6 -36 32Q0 50 36 32Q52 6 38 -20Z", tube(colour))
    studs = join(circle(x, 32 - x * x / 140, 3, GOLD) for x in range(-30, 31, 12))
    return (
        body
        + studs
        + ellipse(0, -20, 39, 17, lit(CREAM), stroke=GOLD, stroke_width=5)
        + circle(0, 15, 8, stroke=GOLD, stroke_width=4)
    )


def wheel():
    """The lucky wheel."""
    colours = RED, CREAM, BLUE, YELLOW, GREEN, CREAM, PURPLE, YELLOW
    wedges = (
        place(polygon([(0, 0), (0, -44), polar(44, 45)], colour), rotate=45 * index)
        for index, colour in enumerate(colours)
    )
    return join(
        wedges,
        circle(0, 0, 43, stroke=metal(), stroke_width=9),
        path("M0 -30L9 0H-9Z", INK),
        gem(0, 0, 10, GOLD),
    )


def gate(roof=JADE):
    """A city gate under its tower."""
    wall = path("M-46 44L-42 6H42L46 44Z", lit(STONE)) + path("M-13 44V28A13 13 0 0 1 13 28V44Z", INK)
    eaves = path(symmetric("M0 -42L20 -42Q28 -22 48 -24Q42 -12 0 -13"), lit(lighter(roof, 0.2)))
    return (
        wall + rect(-27, -16, 54, 22, RED) + join(rect(x, -9, 9, 12, YELLOW) for x in (-20, -4.5, 11)) + eaves
    )


def chart():
    """A folded map."""
    paper = path("M-46 -30L-16 -40L16 -30L46 -40V32L16 42L-16 32L-46 42Z", PARCHMENT)
    land = path("M-38 -6Q-26 -30 -6 -18Q14 -26 34 -14Q42 10 20 16Q6 32 -12 18Q-40 24 -38 -6Z", GRASS)
    route = line("M-28 8Q-10 -12 2 4Q10 10 18 -2", RED, 4, stroke_dasharray="5 7") + line(
        "M18 -14L30 -2M30 -14L18 -2", RED, 5
    )
    return paper + land + path("M-16 -40L16 -30V42L-16 32Z", INK, opacity=0.2) + route


def people(colour=BLUE):
    """Three comrades."""

    def comrade(cloth):
        return (
            path("M-25 44Q-26 8 0 8Q26 8 25 44Z", lit(cloth), stroke=INK, stroke_width=3)
            + circle(0, -10, 16, ball(SKIN), stroke=INK, stroke_width=3)
            + path("M-18 -11Q-18 -31 0 -35Q18 -31 18 -11Z", metal())
        )

    return mirrored(place(comrade(lighter(colour, 0.2)), 27, -6, 0.82)) + comrade(RED)
