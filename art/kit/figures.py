"""Small jointed people and horses. They stand on the origin and face right; a person is about 32 high."""

import math
from dataclasses import astuple, dataclass, replace

from kit.paint import ball, halo, lit, metal, tube
from kit.palette import CREAM, CYAN, GOLD, INK, IRON, RED, SILVER, SKIN, SLATE, STRAW, WOOD, darker, mix
from kit.svg import circle, ellipse, join, lerp, line, path, place, rect


@dataclass(frozen=True)
class Pose:
    """Joint angles in degrees. A limb at 0 hangs down and at 90 points forwards; a tool at 0 points up."""

    stride: float = 8
    arm: float = 45
    back_arm: float = 20
    tool: float = 8
    lean: float = 0
    hop: float = 0


def walking(phase):
    """The pose at `phase` (0 to 1) of one pair of steps."""
    swing = math.sin(phase * math.tau)
    return Pose(
        stride=32 * swing, arm=50 - 14 * swing, back_arm=25 * swing, tool=18, lean=5, hop=1 - abs(swing)
    )


def striking(phase):
    """The pose at `phase` (0 to 1) of a blow: wind up, strike, recover."""
    keys = (
        Pose(),
        Pose(14, 160, 40, -50, -10),
        Pose(34, 88, -30, 92, 18, 1),
        Pose(28, 50, -20, 118, 13),
        Pose(),
    )
    index, amount = divmod(min(phase, 0.999) * (len(keys) - 1), 1)
    before, after = astuple(keys[int(index)]), astuple(keys[int(index) + 1])
    return Pose(*(lerp(a, b, amount) for a, b in zip(before, after)))


_EDGE = {"stroke": INK, "stroke_width": 0.45}

# What a person holds, gripped at the origin and pointing up.
TOOLS = {
    "none": "",
    "spear": line("M0 11V-17", darker(WOOD), 1)
    + path("M0 -24L1.6 -18L0 -16L-1.6 -18Z", metal(SILVER), **_EDGE)
    + ellipse(0, -15.4, 1.4, 1.2, RED),
    "sword": path("M-1 -2V-13L0 -15.5L1.2 -13V-2Z", metal(SILVER, 90), **_EDGE)
    + line("M-2.4 -2H2.4M0 -2V2", GOLD, 1.1),
    "bow": line("M-3 -10V10", CREAM, 0.3) + line("M-3 -10Q3 -6 0 0Q3 6 -3 10", darker(WOOD, 0.2), 1.2),
    "fan": path("M0 0Q-6 -5 -3 -10Q0 -13 3 -10Q6 -5 0 0Z", lit(CREAM), **_EDGE) + line("M0 2V-5", GOLD, 0.8),
    "staff": line("M0 12V-15", WOOD, 1.1) + circle(0, -17, 5, halo(CYAN)) + circle(0, -17, 1.9, ball(CYAN)),
    "mallet": line("M0 1V-7", WOOD, 1) + circle(0, -8, 1.7, ball(RED), **_EDGE),
}

# What a person wears on the head, whose centre is the origin.
HEADWEAR = {
    "helmet": path("M-4.8 3.5Q-5.6 -5.4 0 -5.4Q4.6 -5.4 4.6 -1.2H-1L-1.6 3.5Z", ball(SILVER), **_EDGE)
    + path("M0 -5Q0 -10 -5.5 -8Q-2.5 -7.5 -1.5 -5Z", RED, **_EDGE),
    "cap": path("M-4.4 1.5L-4 -8H2.5L4 -2H-1.5Z", lit(SLATE), **_EDGE),
    "straw": path("M-7.5 -1L0 -6.5L7.5 -1Q0 0 -7.5 -1Z", lit(STRAW), **_EDGE),
    "hair": path("M-4.2 2Q-5 -4.6 0 -4.6Q3.6 -4.6 4 -1.6Q-1 -2.6 -1.6 2Z", INK) + circle(-1, -5.4, 1.8, INK),
}


def _limb(x, y, angle, length, colour, width, end=""):
    bone = rect(-width / 2, -width / 2, width, length + width / 2, tube(colour), width / 2, **_EDGE)
    return place(bone + place(end, y=length), x, y, rotate=-angle)


def person(colour=RED, pose=Pose(), tool="spear", hat="helmet", robe=False, shield=False):
    """A soldier or, with `robe`, a sage or townsman. `tool` and `hat` are keys of TOOLS and HEADWEAR, or
    drawings like theirs; `shield` is True for a buckler, or a drawing for the other hand to hold upright."""
    boot = path("M-1.7 -3H1.7V-1L3.4 0V1H-1.7Z", darker(WOOD, 0.55))
    legs = _limb(1, -10, -pose.stride, 9, darker(colour, 0.6), 3.2, boot) + _limb(
        -1, -10, pose.stride, 9, darker(colour, 0.4), 3.2, boot
    )
    hand = circle(0, 0, 1.5, SKIN, **_EDGE)
    buckler = place(
        ellipse(0, 0, 3.4, 5, ball(colour), stroke=GOLD, stroke_width=0.9) + circle(0.4, 0, 1.1, GOLD), 1.5
    )
    if isinstance(shield, str):
        buckler = place(shield, rotate=pose.back_arm + 25)
    held = place(TOOLS.get(tool, tool), rotate=pose.arm + pose.tool) + hand
    head = circle(0, 0, 4, ball(SKIN), **_EDGE) + ellipse(2.2, 0.2, 0.5, 0.8, INK) + HEADWEAR.get(hat, hat)
    upper = join(
        _limb(2, -10, pose.back_arm + 25, 6, darker(colour, 0.3), 2.8, buckler if shield else hand),
        _robe(colour) if robe else _armour(colour),
        place(head, 0.6, -15.6),
        _limb(-1.5, -10, pose.arm, 7, colour, 4 if robe else 3, held),
    )
    return place(legs + place(upper, y=-10, rotate=pose.lean), y=-pose.hop)


def _armour(colour):
    skirt = path("M-3.8 -3H3.8L5.4 3.6Q0 5 -5.4 3.6Z", lit(colour), **_EDGE)
    chest = path("M-4.4 -11.5Q0 -13 4.4 -11.5L3.8 -2H-3.8Z", lit(mix(colour, IRON, 0.45)), **_EDGE)
    return (
        skirt
        + chest
        + line("M-4 -8.5H4M-4 -6H4", darker(colour, 0.6), 0.4)
        + line("M-3.6 -2.4H3.6", GOLD, 1.3)
    )


def _robe(colour):
    gown = path("M-3.8 -11.5Q0 -13 3.8 -11.5L6 8.5Q0 10 -6.4 8.5Z", lit(colour), **_EDGE)
    return gown + line("M-1 -12L2.5 -5L3 8.5", CREAM, 0.8) + line("M-4.2 -3H4.2", darker(colour, 0.6), 1.5)


def horse(coat=WOOD, cloth=RED, gait=None):
    """A saddled horse, 40 long. `gait` (0 to 1) is the phase of a gallop; None stands still."""

    def leg(x, offset, colour):
        swing = 0 if gait is None else math.sin((gait + offset) * math.tau)
        shin = _limb(0, 0, -abs(swing) * 35, 6, colour, 1.9, rect(-1.3, -0.6, 2.8, 1.6, INK))
        return _limb(x, -13, swing * 42 + offset * 8, 6, colour, 3, shin)

    body = "M-13 -17Q-12 -22 -5 -21Q2 -19.5 6 -22Q9 -29 13 -30L14 -32.5L15.5 -29.5L21 -23.5Q20.5 -21 18 -21.5"
    body += "L14 -24Q12.5 -19 11.5 -15Q9 -10 2 -11Q-5 -11.5 -9 -11Q-13.5 -12 -13 -17Z"
    hair = darker(coat, 0.7)
    return join(
        leg(-7, 0.62, darker(coat)),
        leg(8.5, 0.12, darker(coat)),
        path("M-12 -19Q-20 -20 -19.5 -8Q-15 -11 -12 -17Z", hair),
        leg(-10, 0.5, coat),
        leg(6, 0, coat),
        path(body, lit(coat), **_EDGE),
        line("M13 -30Q8 -29 5 -22", hair, 2),
        circle(16, -27, 0.6, INK),
        path("M-6 -21H3V-14Q-1.5 -12.5 -6 -14Z", lit(cloth), stroke=GOLD, stroke_width=0.7),
        line("M18.5 -25.5L17.5 -22Q9 -19 3 -22", GOLD, 0.45),
    )


def rider(colour=RED, pose=Pose(), gait=None, tool="spear", coat=WOOD):
    """A soldier on horseback, about 42 high."""
    return horse(coat, colour, gait) + place(
        person(colour, replace(pose, stride=0, hop=0), tool), -1.5, -11.5, 0.92
    )
