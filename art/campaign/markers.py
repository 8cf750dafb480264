"""What stands on a campaign map, as strips of frames.

army0 to 2, army4 and legion: 3 of 80 by 50.  flag1: 6 of 35 by 40.  flag2: 4 of 45 by 48.
"""

import math

from kit import arms
from kit.buildings import flag, tent
from kit.effects import glow, solid_outline, toned
from kit.figures import TOOLS, Pose, person, rider
from kit.paint import halo
from kit.palette import BLACK, CREAM, CRIMSON, GOLD, INK, PURPLE, RED, SAPPHIRE, SLATE, WHITE, WOOD, YELLOW
from kit.picture import sheet
from kit.svg import circle, ellipse, join, place

_FRAMES = 3
_MILITIA = "#a06838"


def _stance(frame, offset):
    sway = math.sin((frame / _FRAMES + offset) * math.tau)
    return Pose(arm=52 + 20 * sway, tool=6 + 8 * sway, lean=3 * sway, hop=max(0, sway))


def _standing(drawing, x, y, scale):
    """Faces the player's side of the map."""
    return ellipse(x, y, 13 * scale, 4 * scale, halo(BLACK, 0.7)) + place(
        solid_outline(drawing, 0.6), x, y, scale, flip=True
    )


def _foot(frame, spots, colour, scale, **kit):
    return join(_standing(person(colour, _stance(frame, x / 37), **kit), x, y, scale) for x, y in spots)


def _mounted(frame, x, y, colour, coat, scale):
    return _standing(rider(colour, _stance(frame, 0.2), coat=coat, tool="sword"), x, y, scale)


def _ordinary(frame):
    return _foot(frame, [(51, 41), (29, 42)], _MILITIA, 0.86, hat="straw") + _foot(
        frame, [(40, 46)], _MILITIA, 0.95, tool="sword", hat="hair", shield=True
    )


def _elite(frame):
    return _foot(frame, [(35, 38), (55, 39), (24, 44), (60, 45)], PURPLE, 0.82, shield=True) + _foot(
        frame, [(42, 47)], PURPLE, 1.1, tool="sword", shield=True
    )


def _commander(frame):
    aura = ellipse(40, 40, 38, 10, halo(YELLOW, 0.75 + 0.1 * frame))
    guards = _foot(frame, [(18, 42), (64, 42)], CRIMSON, 0.8, shield=True)
    return aura + guards + _mounted(frame, 42, 47, GOLD, CREAM, 0.98)


def _legion(frame):
    standards = join(place(flag(34, INK, frame / _FRAMES + x / 50), x, 36) for x in (22, 58))
    ranks = _foot(frame, [(x, 36) for x in range(16, 72, 10)], SLATE, 0.68, shield=True)
    wings = _foot(frame, [(13, 46), (23, 45), (61, 45), (70, 46)], CRIMSON, 0.72, shield=True)
    return standards + ranks + wings + _mounted(frame, 42, 47, CRIMSON, INK, 0.88)


def _conquered(frame):
    """An abandoned camp under a white flag."""
    smoke = join(
        circle(
            54 + math.sin(step + frame * 2) * 2, 38 - step * 5 - frame * 1.6, 3 + step, halo("#484048", 0.55)
        )
        for step in range(5)
    )
    return join(
        place(toned(tent(11, CREAM, WOOD), 0.8, 0.6), 35, 41),
        place(flag(27, WHITE, frame / _FRAMES), 46, 42),
        place(TOOLS["sword"], 20, 35, 0.7, 195),
        place(arms.shield(_MILITIA), 57, 44, (0.11, 0.07), 20),
        smoke,
    )


def _standard(colour, frames, x, y, height):
    return [
        glow(place(solid_outline(flag(height, colour, frame / frames), 0.5), x, y), YELLOW, 1.2, 0.8)
        for frame in range(frames)
    ]


def pictures():
    troops = {
        "army0": _ordinary,
        "army1": _elite,
        "army2": _commander,
        "army4": _conquered,
        "legion": _legion,
    }
    for name, draw in troops.items():
        yield sheet(f"image/battlefield/{name}.png", 80, 50, map(draw, range(_FRAMES)), columns=_FRAMES)
    yield sheet("image/battlefield/flag1.png", 35, 40, _standard(RED, 6, 6, 38, 36), columns=6)
    yield sheet("image/battlefield/flag2.png", 45, 48, _standard(SAPPHIRE, 4, 8, 42, 36), columns=4)
