"""What soldiers carry and wear beyond the kit's basics. Weapons are gripped at the origin and point up."""

from kit.figures import HEADWEAR, TOOLS
from kit.paint import ball, halo, lit, metal
from kit.palette import CREAM, GOLD, INK, IRON, ORANGE, RED, SILVER, STRAW, WOOD, YELLOW, darker
from kit.svg import circle, ellipse, join, line, path, place, rect

EDGE = {"stroke": INK, "stroke_width": 0.45}


def _pole(top, bottom):
    return line(f"M0 {bottom}V{top}", darker(WOOD), 1.1)


def fire(x, y, size=1):
    """A small flame in its glow."""
    tongue = "M0 1.5Q-3 0 -1.4 -3Q-.6 -2 0 -6Q3.4 -1 0 1.5Z"
    flame = circle(0, -1, 5, halo(ORANGE)) + path(tongue, ORANGE) + place(path(tongue, YELLOW), scale=0.55)
    return place(flame, x, y, size)


def staff(colour):
    """A staff whose orb glows in that colour."""
    head = circle(0, -15, 6, halo(colour)) + circle(0, -15, 2.2, ball(colour))
    return _pole(-12, 11) + head + line("M-2.6 -16Q0 -9 2.6 -16", GOLD, 0.8)


def bow(draw, flaming=False):
    """A bow whose string is drawn back that far; with a negative `draw` the arrow has flown."""
    nock = -3 - max(draw, 0)
    arrow = line(f"M{nock} 0h14", CREAM, 0.7) + path(f"M{nock + 16.5} 0l-3 -1.3v2.6Z", SILVER)
    arrow += fire(nock + 14, 0, 0.8) if flaming else ""
    limbs = line("M-3 -10Q4 -7 .6 0Q4 7 -3 10", STRAW, 1.4)
    return line(f"M-3 -10L{nock} 0L-3 10", CREAM, 0.35) + limbs + (arrow if draw >= 0 else "")


def crossbow(draw):
    """A crossbow held level."""
    bolt = line("M-1 -1.4H11", SILVER, 0.8) if draw >= 0 else ""
    string = line(f"M6 -6L{0 if draw >= 0 else 6} -1L6 4", CREAM, 0.4)
    return rect(-6, -1, 15, 2.2, lit(WOOD), 1, **EDGE) + string + line("M6 -6Q11 -1 6 4", IRON, 1.4) + bolt


SWORD = TOOLS["sword"]
SPEAR = TOOLS["spear"]
AXE = _pole(-14, 4) + path("M0 -13.5Q3 -13 5.5 -16Q8 -11 5.5 -6Q3 -9 0 -9Z", metal(SILVER), **EDGE)
CLUB = path("M-.7 3L-2.4 -12Q0 -16 2.4 -12L.7 3Z", lit(WOOD), **EDGE) + join(
    circle(x, y, 0.75, SILVER) for x, y in ((-2.2, -11), (2.2, -11), (0, -13), (-1.6, -7.5), (1.6, -7.5))
)
MACE = _pole(-10, 3) + circle(0, -12, 3.2, ball(GOLD), **EDGE)
DAGGER = place(SWORD, scale=0.6)
PITCHFORK = _pole(-14, 10) + line("M-2.4 -20V-14H2.4V-20M0 -14V-21", SILVER, 0.9)
PIKE = _pole(-8, 12) + place(SPEAR, y=-3) + path("M0 -17L-6 -15.5L0 -13.5Z", YELLOW, **EDGE)
JAVELIN = place(SPEAR, scale=0.72)
GLAIVE = _pole(-11, 10) + path("M-.6 -10V-18Q-.4 -22 -2 -24Q5.4 -19 2.6 -10Z", metal(SILVER), **EDGE)
TORCH = _pole(-13, 8) + fire(0, -14, 1.5)
SKULL_STAFF = (
    staff("#8ce04a") + circle(0, -15, 2.6, ball(CREAM), **EDGE) + line("M-1 -15.2h.1M1.2 -15.2h.1", INK, 1.2)
)
GOURD = circle(0, -2.4, 3, ball(ORANGE), **EDGE) + circle(0, -6.4, 2, ball(ORANGE), **EDGE)
RIBBON = line("M0 0Q7 -5 1 -9T2 -17", "#ffd8ec", 2.2) + line("M0 0Q7 -5 1 -9T2 -17", "#f06aa8", 0.7)

TOWER_SHIELD = join(
    path("M-2 -8Q2 -10 6 -8V6Q2 10 -2 6Z", lit(RED), stroke=GOLD, stroke_width=1),
    circle(2, -1, 1.8, ball(GOLD)),
)


def headband(colour):
    """Hair, tied with a cloth whose ends fly."""
    return HEADWEAR["hair"] + line("M4 -2L-4 -1.6L-8 -3.4M-4 -1.6L-7.5 .6", colour, 1.5)


def hood(colour):
    """A cowl that leaves the eyes free."""
    return path("M-5 5Q-7 -3 -3 -7Q4 -6 4.8 -1.2H0V1.4H4.4L3 5Z", lit(colour), **EDGE)


def helmet(colour, plume):
    """A helmet with cheek guards under a tall plume."""
    bowl = path("M-5 4Q-6 -5.6 0 -5.6Q4.8 -5.6 4.8 -1.2H0L-.6 4Z", ball(colour), **EDGE)
    return bowl + path("M.6 -5Q2 -12 -7 -9Q-3 -8 -1.6 -5Z", lit(plume), **EDGE)


def tall_hat(colour):
    """A sorcerer's hat, with a white beard beneath."""
    beard = path("M0 2H4L3 8Z", CREAM, **EDGE)
    return (
        beard + path("M-5 1L-3 -6L-4.6 -12L2 -7L5 -1.6H-1.5Z", lit(colour), **EDGE) + circle(1, -4, 0.9, GOLD)
    )


HORNS = helmet(IRON, IRON) + path(
    "M-3 -4Q-8 -5 -7 -10Q-5 -6.4 -1.6 -5.6ZM2 -5Q6 -6 6 -10Q8 -4 4 -3Z", CREAM, **EDGE
)
FLOWERS = HEADWEAR["hair"] + circle(1.6, -4.6, 1.5, "#ff8ab8") + ellipse(-4.4, 2, 1.5, 3.6, INK)
