"""The soldiers' sheets: frames of 56 × 46 for single battles and 52 × 52 for lanes, markers of 44 × 44."""

from functools import partial

from kit.buildings import flag
from kit.effects import solid_outline, tinted
from kit.figures import TOOLS
from kit.paint import halo, scales
from kit.palette import BLACK, CREAM, CYAN, GOLD, INK, IRON, JADE, ORANGE, PINK, SILVER, STRAW, WHITE, YELLOW
from kit.picture import sheet
from kit.svg import ellipse, join, path, place
from playback import outfits as wear
from playback import troops
from playback.troops import CAST, SHOOT, SLASH, THROW, THRUST, Beat, drummer, engine, foot, mounted

RED, BLUE, GREEN, VIOLET = "#d8382a", "#2f7ae0", "#3fa048", "#8c4cc8"
OCHRE, TEAL, NIGHT, ASH = "#d8982c", "#20a0a0", "#3c4060", "#e0dcd0"
BAY, GREY, BLACK_COAT, DUN = "#9a5428", "#e4e0d8", "#48424c", "#d0a060"

_PLATES = path("M4 -22Q9 -29 13 -29L14 -23Q13 -15 10 -12H-12Q-14 -20 -6 -21Z", scales(SILVER, 3), **wear.EDGE)
_BLAZE = wear.fire(8, -27, 1.2) + wear.fire(-17, -16, 1.4)
_FIRE_BOW = partial(wear.bow, flaming=True)


def _sorcerer(colour, light):
    return foot(colour, CAST, wear.staff(light), light, hat=wear.tall_hat(colour), robe=True)


SOLDIERS = {
    1001: foot(RED, SLASH, wear.SWORD, shield=True),
    1002: foot(BLUE, THRUST, wear.SWORD, shield=wear.TOWER_SHIELD, hat=wear.helmet(SILVER, BLUE)),
    1003: foot("#a05c2c", SLASH, wear.AXE, hat=wear.HORNS),
    1004: foot("#7c8838", SLASH, wear.CLUB, hat=wear.headband(YELLOW)),
    1005: foot(ORANGE, SLASH, wear.SWORD, shield=place(wear.SWORD, rotate=40), hat=wear.headband(RED)),
    1006: foot(IRON, SLASH, wear.MACE, shield=wear.TOWER_SHIELD, hat=wear.helmet(GOLD, RED)),
    1007: foot(NIGHT, SLASH, wear.DAGGER, shield=place(wear.DAGGER, rotate=70), hat=wear.hood(NIGHT)),
    1008: foot(STRAW, THRUST, wear.PITCHFORK, hat="straw"),
    2002: mounted(TEAL, SLASH, wear.SWORD, BAY, hat=wear.headband(WHITE)),
    2003: mounted(BLUE, THRUST, wear.SPEAR, GREY),
    2004: mounted(NIGHT, SLASH, wear.MACE, BLACK_COAT, _PLATES, hat=wear.helmet(SILVER, WHITE)),
    2005: mounted(GREEN, SHOOT, wear.bow, DUN, hat=wear.hood(OCHRE)),
    2006: mounted(VIOLET, SLASH, wear.GLAIVE, BAY, hat=wear.helmet(GOLD, VIOLET)),
    2007: mounted(RED, SLASH, wear.TORCH, BLACK_COAT, _BLAZE, ORANGE, hat=wear.helmet(GOLD, ORANGE)),
    2008: mounted(STRAW, THRUST, wear.PITCHFORK, DUN, hat="straw"),
    3001: foot(BLUE, THRUST, wear.SPEAR),
    3002: foot(GREEN, SHOOT, wear.bow, hat=wear.hood(GREEN)),
    3003: foot(TEAL, SHOOT, wear.crossbow, hat=wear.helmet(IRON, TEAL)),
    3004: foot(VIOLET, THRUST, wear.PIKE, hat=wear.helmet(SILVER, YELLOW)),
    3005: foot(RED, SHOOT, _FIRE_BOW, ORANGE, hat=wear.headband(YELLOW)),
    3006: foot(OCHRE, THROW, wear.JAVELIN, shield=True, hat=wear.headband(TEAL)),
    4001: engine(RED, troops.catapult),
    4002: engine(BLUE, troops.ballista),
    4003: engine(GREEN, troops.ram),
    4004: engine(NIGHT, troops.fire_thrower),
    4005: engine(STRAW, troops.supply_cart),
    5001: foot(ASH, CAST, place(TOOLS["fan"], scale=1.2), YELLOW, hat="cap", robe=True),
    5002: _sorcerer(RED, ORANGE),
    5003: _sorcerer(BLUE, CYAN),
    5004: _sorcerer(VIOLET, YELLOW),
    5005: _sorcerer(JADE, CREAM),
    5006: foot("#503860", CAST, wear.SKULL_STAFF, "#8ce04a", hat=wear.hood("#503860"), robe=True),
    6001: foot("#a8d8a0", CAST, wear.GOURD, "#b0ff90", hat="straw", robe=True),
    6002: foot("#f070a8", CAST, wear.RIBBON, PINK, hat=wear.FLOWERS, robe=True, shield=wear.RIBBON),
    6003: drummer(OCHRE, hat=wear.headband(RED)),
}

_SINGLE_BEATS = [
    Beat(getattr(troops, name))
    for name in ("READY", "READY", "WIND_UP", "STRIKE", "FOLLOW", "RECOVER", "RECOIL", "GUARD")
]


def _figure(kind, beat, x, y, scale, flip=False, flash=0):
    body = solid_outline(place(kind(beat), x, y, scale, flip=flip), 0.55, INK)
    return ellipse(x, y, 15 * scale, 3.4, halo(BLACK, 0.65)) + (tinted(body, WHITE, flash) if flash else body)


def _single_sheet(number, kind):
    frames = [
        _figure(kind, beat, 28, 42.5, 0.9, flash=0.55 if beat.moment == troops.RECOIL else 0)
        for beat in _SINGLE_BEATS
    ]
    return sheet(f"image/soldier/Clip_{number}.png", 56, 46, frames + [""] * 24, columns=8)


def _lane_kinds(colour):
    hat = wear.helmet(SILVER, colour)
    return (
        foot(colour, SLASH, wear.SWORD, shield=True, hat=hat),
        mounted(colour, THRUST, wear.SPEAR, BAY if colour == RED else GREY, hat=hat),
        foot(colour, SHOOT, wear.bow, hat=wear.hood(colour)),
        engine(colour, troops.catapult),
    )


def _lane_sheet(number, kind, flip):
    """Rows: hit, attack, move, back, win. A blow lands on the second frame of its attack."""

    def row(beats, turned=False):
        return [_figure(kind, beat, 26, 38, 0.78, flip != turned) for beat in beats]

    hit = troops.GUARD, troops.RECOIL, troops.RECOIL, troops.GUARD, troops.READY
    attack = troops.READY, troops.STRIKE, troops.FOLLOW, troops.RECOVER, troops.WIND_UP
    march = [Beat(troops.MARCH, step / 4 + 0.06) for step in range(5)]
    cheer = [Beat(troops.CHEER, phase) for phase in (0.05, 0.5, 0.2, 0.5, 0.15)]
    frames = row(map(Beat, hit)) + row(map(Beat, attack)) + row(march) + row(march, True) + row(cheer)
    return sheet(f"image/soldier/Clip_{number}.png", 52, 52, frames, columns=5)


def _marker(colour, flip):
    guard = foot(colour, THRUST, wear.SPEAR, shield=True, hat=wear.helmet(SILVER, colour))
    standard = place(flag(34, colour, 0.3), 22, 36, flip=not flip)
    return standard + join(
        _figure(guard, Beat(), x, y, 0.58, flip) for x, y in ((13, 35), (33, 37), (22, 41))
    )


def pictures():
    """A sheet for each soldier type, and for each lane sprite type of the two sides."""
    for number, kind in SOLDIERS.items():
        yield _single_sheet(number, kind)
    for first, colour, flip in (101, RED, False), (201, BLUE, True):
        for index, kind in enumerate(_lane_kinds(colour)):
            yield _lane_sheet(first + index, kind, flip)
    yield sheet("image/soldier/pvp_static_troop.png", 44, 44, [_marker(RED, False), _marker(BLUE, True)])
