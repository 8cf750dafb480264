"""The kinds of soldier. Each is a function of a `Beat` that draws one figure on the origin, facing right."""

import math
from dataclasses import dataclass, replace

from kit.figures import Pose, horse, person, walking
from kit.paint import ball, halo, linear, lit, metal, tube
from kit.palette import CREAM, GOLD, IRON, ORANGE, SILVER, STONE, WHITE, WOOD, YELLOW, darker
from kit.svg import around, circle, ellipse, join, line, path, place, rect
from playback.outfits import EDGE, fire

READY, WIND_UP, STRIKE, FOLLOW, RECOVER, GUARD, RECOIL, MARCH, CHEER = range(9)


@dataclass(frozen=True)
class Beat:
    """A moment of an action; `phase` (0 to 1) runs through a march or a cheer."""

    moment: int = READY
    phase: float = 0


# The poses from READY to RECOVER of each way to fight.
SLASH = (
    Pose(12, 55, 25, 22),
    Pose(18, 168, 45, -62, -12),
    Pose(40, 100, -30, 78, 20, 1.5),
    Pose(34, 48, -25, 125, 16),
    Pose(20, 45, 10, 60, 6),
)
THRUST = (
    Pose(12, 50, 25, 24),
    Pose(20, -20, 40, 92, -10),
    Pose(42, 55, -30, 76, 16, 1),
    Pose(36, 45, -20, 84, 12),
    Pose(20, 35, 15, 58, 4),
)
SHOOT = (
    Pose(12, 62, 20, 18),
    Pose(24, 108, 60, -12, -8),
    Pose(24, 102, -70, -8, -4),
    Pose(22, 92, -50, 2, 2),
    Pose(14, 72, 0, 14),
)
THROW = (
    Pose(12, 55, 25, 18),
    Pose(28, 215, 70, 82, -16),
    Pose(38, 125, -30, 58, 14, 2),
    Pose(32, 60, -30, 90, 18),
    Pose(18, 45, 10, 40, 6),
)
CAST = (
    Pose(6, 62, 20, 4),
    Pose(8, 150, 110, -8, -9, 1),
    Pose(18, 112, -40, 42, 12, 3),
    Pose(16, 96, -30, 54, 9, 1.5),
    Pose(8, 72, 10, 18, 3),
)

_LUNGES = {WIND_UP: -2, STRIKE: 3, FOLLOW: 2.5, RECOVER: 1, GUARD: -1, RECOIL: -3}


def _pose(style, beat):
    if beat.moment == MARCH:
        return walking(beat.phase)
    if beat.moment == CHEER:
        rise = math.sin(beat.phase * math.pi)
        return Pose(8 + 18 * rise, 125 + 45 * rise, 60 + 80 * rise, 12 - 22 * rise, -5 * rise, 3 * rise)
    if beat.moment == GUARD:
        return Pose(22, 85, 60, -14, -10)
    if beat.moment == RECOIL:
        return Pose(-20, 125, 100, -18, -24, 1.5)
    return style[beat.moment]


def _flourish(style, beat, colour):
    """The streak of a blade, the flight of an arrow or the flash of a spell."""
    if beat.moment not in (STRIKE, FOLLOW):
        return ""
    late = beat.moment == FOLLOW
    if style is SLASH:
        arc = path("M2 -36Q28 -32 22 -6Q22 -27 2 -36Z", linear((colour, 0.1), colour))
        return place(arc, opacity=0.45 if late else 0.95)
    if style is CAST:
        return circle(18, -27, 9 if late else 7, halo(colour)) + circle(18, -27, 2.5, halo(WHITE))
    if style is SHOOT:
        return "" if late else line("M13 -24L24 -26.5", colour, 1)
    return line("M12 -20H23M14 -12H22", colour, 0.6, opacity=0.7)


def _body(style, beat, colour, tool, pose, **outfit):
    if callable(tool):
        tool = tool({WIND_UP: 6, STRIKE: -1, FOLLOW: -1}.get(beat.moment, 0))
    if style is THROW and beat.moment == FOLLOW:
        tool = "none"
    return person(colour, pose, tool, **outfit)


def foot(colour, style, tool, light=WHITE, **outfit):
    """A soldier on foot. A `tool` that is a function is given the draw of its string."""

    def draw(beat):
        body = _body(style, beat, colour, tool, _pose(style, beat), **outfit)
        return place(body + _flourish(style, beat, light), _LUNGES.get(beat.moment, 0) - 3)

    return draw


def mounted(colour, style, tool, coat=WOOD, barding="", light=WHITE, **outfit):
    """A rider, whose horse rears and springs with the blow."""

    def draw(beat):
        pose = _pose(style, beat)
        rearing = {WIND_UP: 16, STRIKE: -3, GUARD: 7, RECOIL: 18, CHEER: 8 + 5 * pose.hop}.get(beat.moment, 0)
        gaits = {READY: None, MARCH: beat.phase, STRIKE: 0.25, FOLLOW: 0.45, RECOVER: 0.6}
        seated = replace(pose, stride=14, hop=0, lean=pose.lean + rearing * 0.6)
        man = _body(style, beat, colour, tool, seated, **outfit) + _flourish(style, beat, light)
        pair = horse(coat, colour, gaits.get(beat.moment, 0.15)) + barding + place(man, -1.5, -11.5, 0.88)
        reared = place(place(pair, 9), -9, rotate=-rearing)
        return place(reared, _LUNGES.get(beat.moment, 0), -pose.hop * 0.5, 0.86)

    return draw


def drummer(colour, **outfit):
    """A soldier behind a great war drum."""
    man = foot(colour, SLASH, "mallet", light=YELLOW, **outfit)
    drum = join(
        line("M8 0L12 -7M20 0L16 -7", darker(WOOD), 1.4),
        path("M7 -14Q5 -9 8 -4Q14 -2 20 -4Q23 -9 21 -14Z", tube("#c03020"), **EDGE),
        ellipse(14, -14, 7, 2.6, lit(CREAM), stroke=GOLD, stroke_width=0.9),
    )
    return lambda beat: place(man(beat), -3) + place(drum, -2)


def _wheel(x, turn):
    spokes = around(line("M0 0V-4", darker(WOOD, 0.1), 0.9), 6, turn * 60)
    tyre = circle(0, 0, 4.4, darker(WOOD, 0.7), stroke=IRON, stroke_width=1.3)
    return place(tyre + spokes + circle(0, 0, 1.2, GOLD), x, -4.8)


def _timber(course, width=2):
    return line(course, darker(WOOD, 0.6), width + 0.9) + line(course, "#b47c44", width)


def engine(colour, works):
    """A wheeled machine with its pennant. `works(cocked)` draws what moves: 1 is wound up, -1 let fly."""

    def draw(beat):
        cocked = {WIND_UP: 1, STRIKE: -1, FOLLOW: -0.7, RECOVER: -0.2, CHEER: -0.4}.get(beat.moment, 0.5)
        pennant = line("M-14 -8V-29", darker(WOOD), 0.9) + path("M-14 -29l9 3l-9 4Z", lit(colour), **EDGE)
        bed = rect(-16, -10, 31, 4.4, lit(colour), 1, stroke=GOLD, stroke_width=0.6)
        machine = pennant + works(cocked) + bed + _wheel(-9, beat.phase * 2) + _wheel(9, beat.phase * 2)
        tilt = {STRIKE: 3, GUARD: -4, RECOIL: -10, MARCH: 2 * math.sin(beat.phase * math.tau)}
        return place(machine, _LUNGES.get(beat.moment, 0) * 0.6, rotate=tilt.get(beat.moment, 0), scale=0.92)

    return draw


def catapult(cocked):
    """A throwing arm and its stone."""
    stone = circle(2.6, -21, 3, ball(STONE), **EDGE) if cocked > 0 else ""
    arm = (
        _timber("M0 6V-21")
        + path("M1 -25Q-4 -21 1 -17Z", IRON, **EDGE)
        + rect(-3.5, 3, 7, 5, lit(IRON), **EDGE)
    )
    thrown = (
        circle(22, -39, 6, halo(ORANGE)) + circle(22, -39, 3, ball(STONE), **EDGE) if cocked == -1 else ""
    )
    return place(arm + stone, 3, -18, rotate=-24 - 58 * cocked) + _timber("M-4 -8L3 -19L11 -8") + thrown


def ballista(cocked):
    """A giant crossbow."""
    nock = -2 - 9 * max(cocked, -0.6)
    bolt = _timber(f"M{nock} -1.6h21", 1) + path(f"M{nock + 26} -1.6l-6 -2.4v4.8Z", metal(SILVER), **EDGE)
    bow = line(f"M5 -12L{nock} -1L5 9", CREAM, 0.6) + line("M5 -12Q15 -1 5 9", IRON, 2.4)
    weapon = _timber("M-13 0H12", 2.6) + bow + (bolt if cocked > -0.5 or cocked == -1 else "")
    return _timber("M0 -8V-17", 3) + place(weapon, 0, -19, rotate=-10)


def ram(cocked):
    """An iron-shod trunk slung under a roof."""
    head = path("M13 -4H19L23 0L19 4H13Z", metal(IRON), **EDGE)
    trunk = place(rect(-14, -2.6, 28, 5.2, tube(WOOD, 180), 2, **EDGE) + head, -5 * cocked - 1, -15)
    roof = path("M-14 -21L-10 -28H9L14 -21Z", lit("#8a5a3a"), **EDGE) + line("M-10 -28H9", GOLD, 1)
    return trunk + _timber("M-10 -9V-21M10 -9V-21", 1.6) + roof


def fire_thrower(cocked):
    """A cauldron with a dragon's mouth."""
    mouth = path("M2 -19L12 -23L17 -22L13 -19L17 -16L11 -14L2 -13Z", metal(GOLD), **EDGE)
    jet = place(fire(0, 0, 2.2), 17, -19, rotate=90) if cocked < -0.5 else fire(15, -19, 0.6)
    return mouth + circle(-3, -17, 8, ball("#a8642c"), **EDGE) + fire(-3, -25, 1.2 + cocked * 0.4) + jet


def supply_cart(cocked):
    """A load of barrels, one of which is flung."""
    barrel = rect(-4, -5, 8, 10, tube(WOOD), 2.5, **EDGE) + line("M-4 -2H4M-4 2H4", IRON, 0.8)
    flung = place(barrel, 3 - 9 * min(cocked, 0.4), -26 + 6 * min(cocked, 0.3), rotate=-70 * cocked)
    return join(place(barrel, x, -15) for x in (-8, 0, 8)) + flung
