"""What each hero and each kind of army looks like, by portrait number."""

from kit import arms
from kit.busts import BROWN, BROWN_HAIR, FAIR, TAN, WHITE_HAIR, Look
from kit.palette import (
    BLUE,
    BRONZE,
    CREAM,
    CRIMSON,
    CYAN,
    EARTH,
    EMERALD,
    GOLD,
    GREEN,
    IRON,
    JADE,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    SAPPHIRE,
    SILVER,
    SKIN,
    SLATE,
    STRAW,
    TEAL,
    WATER,
    WOOD,
    YELLOW,
)

_RED_HAIR = "#b83418"
_FAIR_HAIR = "#d8a848"
_GREY_HAIR = "#8c8c94"
_DARK_STEEL = "#3c404c"
_ICE = "#a8dcf0"
_PALE = "#e0d8dc"
_DUSK = "#3a2858"
_OCHRE = "#b8862c"
_MOSS = "#55702c"


def _man(outfit, cloth, trim, hat, beard, mood, **details):
    return Look(outfit, cloth, trim, hat, beard=beard, mood=mood, **details)


def _woman(outfit, cloth, trim, hat, hairstyle, mood, **details):
    return Look(
        outfit, cloth, trim, hat, hairstyle, **{"skin": FAIR, **details}, mood=mood, jaw="fine", female=True
    )


# Portrait number: the look, and the weapon that shows over the shoulder.
HEROES = {
    10: (_man("robe", BLUE, CREAM, "scholar", None, "calm", skin=FAIR, hairstyle="long"), None),
    11: (
        _woman("jerkin", GREEN, GOLD, "band", "tail", "calm", hair=BROWN_HAIR, skin=SKIN, eyes=GREEN),
        arms.bow,
    ),
    12: (_woman("armour", RED, SILVER, "winged", "long", "stern"), arms.spear),
    13: (
        _man("jerkin", _OCHRE, SILVER, "bandana", "bushy", "kind", hair=BROWN_HAIR, jaw="round", skin=TAN),
        arms.hammer,
    ),
    14: (
        _man("armour", CRIMSON, BRONZE, "band", None, "fierce", hairstyle="wild", marks=("scar",)),
        arms.sword,
    ),
    15: (_woman("jerkin", RED, GOLD, "bandana", "long", "sly", skin=SKIN, marks=("earrings",)), arms.sabre),
    16: (
        _man(
            "furs",
            _MOSS,
            WOOD,
            None,
            "bushy",
            "fierce",
            hairstyle="wild",
            jaw="square",
            skin=TAN,
            marks=("patch",),
        ),
        arms.axe,
    ),
    17: (_man("armour", CREAM, GOLD, "plumed", None, "calm", hair=BROWN_HAIR), arms.spear),
    18: (
        _woman("gown", CRIMSON, GOLD, None, "wild", "sly", hair=_RED_HAIR, eyes=ORANGE, marks=("jewel",)),
        arms.staff,
    ),
    19: (
        _man("armour", PURPLE, _DARK_STEEL, "horned", "short", "stern", jaw="square", skin=TAN),
        arms.glaive,
    ),
    20: (_woman("robe", JADE, CREAM, "straw", "long", "kind"), None),
    21: (_man("furs", _MOSS, STRAW, "hood", "short", "stern", skin=BROWN, marks=("paint",)), arms.bow),
    22: (_woman("gown", WATER, SILVER, "tiara", "long", "calm", hair="#20487c", eyes=BLUE), None),
    23: (
        _man("jerkin", SAPPHIRE, SILVER, "band", "short", "sly", hair=WHITE_HAIR, skin=TAN, old=True),
        arms.spear,
    ),
    24: (
        _woman("armour", PURPLE, GOLD, "bandana", "wild", "sly", skin=TAN, marks=("patch", "earrings")),
        arms.sabre,
    ),
    25: (_man("armour", _OCHRE, IRON, "helmet", "bushy", "fierce", jaw="round"), arms.hammer),
    26: (_man("armour", SAPPHIRE, BRONZE, "plumed", "long", "stern", jaw="square"), arms.glaive),
    27: (
        _man(
            "robe",
            _DUSK,
            _MOSS,
            "feathers",
            "wisp",
            "sly",
            hair=_GREY_HAIR,
            hairstyle="wild",
            skin="#a8a07c",
            old=True,
        ),
        arms.staff,
    ),
    28: (_woman("jerkin", ORANGE, CREAM, "turban", "long", "stern", skin=TAN, marks=("earrings",)), arms.bow),
    29: (_man("jerkin", RED, GOLD, "band", "moustache", "kind", jaw="round", hairstyle=None), None),
    30: (_man("armour", ORANGE, GOLD, "turban", "short", "fierce", skin=BROWN), arms.sabre),
    31: (_woman("jerkin", _DUSK, SILVER, "hood", "short", "stern", eyes=PURPLE, marks=("veil",)), arms.sword),
    32: (_man("furs", SLATE, SILVER, "pelt", "goatee", "fierce", skin=TAN, hair=_GREY_HAIR), arms.bow),
    33: (_man("robe", "#c8d8c8", JADE, "pin", "wisp", "calm"), None),
    34: (
        _woman("furs", _ICE, WHITE_HAIR, "crown", "long", "stern", hair=_ICE, skin=_PALE, eyes=CYAN),
        arms.staff,
    ),
    35: (
        _man(
            "furs",
            BLUE,
            WHITE_HAIR,
            "crown",
            "bushy",
            "stern",
            hair=_FAIR_HAIR,
            hairstyle="wild",
            jaw="square",
            skin=FAIR,
            eyes=BLUE,
        ),
        arms.hammer,
    ),
    36: (_woman("armour", ORANGE, BRONZE, "band", "tail", "fierce", hair=_RED_HAIR), arms.bow),
    37: (
        _man(
            "jerkin",
            _DARK_STEEL,
            ORANGE,
            None,
            "bushy",
            "fierce",
            hair=_RED_HAIR,
            hairstyle=None,
            jaw="square",
            skin=TAN,
        ),
        arms.hammer,
    ),
    38: (
        _man(
            "robe",
            PURPLE,
            YELLOW,
            None,
            None,
            "stern",
            hair=WHITE_HAIR,
            hairstyle="wild",
            eyes=CYAN,
            marks=("scar",),
        ),
        arms.staff,
    ),
    39: (_woman("gown", "#d04888", GOLD, "spire", "updo", "kind", skin=SKIN, marks=("earrings",)), None),
    40: (_man("armour", CYAN, SILVER, "winged", "goatee", "stern"), arms.spear),
    41: (
        _man("armour", CRIMSON, IRON, "helmet", "long", "fierce", hair=WHITE_HAIR, old=True, marks=("scar",)),
        arms.sword,
    ),
    42: (_woman("gown", _DUSK, PURPLE, "crown", "long", "sly", skin=_PALE, eyes=RED), None),
    43: (
        _man("armour", _DARK_STEEL, CREAM, "horned", None, "fierce", skin=_PALE, eyes=RED, marks=("mask",)),
        arms.glaive,
    ),
    44: (_woman("armour", EMERALD, GOLD, "pin", "tail", "calm"), arms.bow),
    45: (_man("robe", "#242c68", GOLD, "scholar", "long", "kind", hair=WHITE_HAIR, old=True), arms.staff),
    46: (_man("armour", RED, GOLD, "winged", "bushy", "fierce", hair=BROWN_HAIR, jaw="square"), arms.glaive),
    47: (_man("jerkin", EARTH, IRON, "straw", None, "kind", skin=TAN, hairstyle="short"), arms.spear),
    48: (_woman("robe", "#9884c8", CREAM, "pin", "buns", "calm"), None),
    49: (_man("jerkin", SLATE, BRONZE, None, "short", "calm", jaw="square", hair=BROWN_HAIR), arms.axe),
    50: (
        _woman("gown", YELLOW, GREEN, None, "buns", "kind", skin=SKIN, hair=BROWN_HAIR, marks=("flower",)),
        None,
    ),
    51: (_man("jerkin", TEAL, BRONZE, "hood", "goatee", "sly"), arms.bow),
    52: (_woman("armour", PINK, SILVER, "plumed", "tail", "kind"), arms.spear),
    53: (
        _man(
            "robe",
            WOOD,
            STRAW,
            None,
            "moustache",
            "kind",
            hairstyle="short",
            hair=_GREY_HAIR,
            marks=("spectacles",),
        ),
        None,
    ),
    54: (
        _man("furs", WOOD, ORANGE, "pelt", "short", "fierce", jaw="square", skin=BROWN, marks=("paint",)),
        arms.axe,
    ),
    55: (_woman("robe", "#e4e8f0", BLUE, "pin", "long", "stern"), arms.sword),
    56: (
        _man(
            "robe",
            "#e4dcc4",
            BRONZE,
            None,
            "wisp",
            "kind",
            hairstyle=None,
            hair=WHITE_HAIR,
            old=True,
            marks=("jewel",),
        ),
        arms.staff,
    ),
    57: (
        _woman("armour", SAPPHIRE, GOLD, "winged", "long", "fierce", hair=BROWN_HAIR, skin=SKIN),
        arms.sword,
    ),
    58: (_man("robe", EMERALD, _DARK_STEEL, "scholar", "wisp", "sly", skin=FAIR), None),
    59: (
        _woman(
            "gown", RED, YELLOW, "spire", "long", "calm", hair=ORANGE, eyes=GOLD, marks=("jewel", "earrings")
        ),
        None,
    ),
    84: (
        _man(
            "armour",
            TEAL,
            JADE,
            "spire",
            "wisp",
            "stern",
            skin="#9cc8a8",
            hair="#144840",
            hairstyle="long",
            eyes=YELLOW,
        ),
        arms.spear,
    ),
    87: (
        _man(
            "armour",
            CRIMSON,
            _DARK_STEEL,
            "crown",
            "goatee",
            "fierce",
            hair=WHITE_HAIR,
            hairstyle="wild",
            skin=_PALE,
            eyes=RED,
        ),
        arms.sabre,
    ),
}

# A private and an officer each of: bandits, the hill garrison, black riders, foresters, marsh folk, smiths.
ARMIES = {
    1: (_man("jerkin", EARTH, IRON, "bandana", "moustache", "sly", skin=TAN), arms.sabre),
    2: (
        _man("furs", RED, WOOD, "band", "short", "fierce", hairstyle="wild", jaw="round", marks=("scar",)),
        arms.axe,
    ),
    3: (_man("armour", SLATE, IRON, "helmet", None, "calm"), arms.spear),
    4: (_man("armour", RED, SILVER, "plumed", "moustache", "stern", jaw="square"), arms.sword),
    5: (_man("furs", _DARK_STEEL, BROWN_HAIR, "fur", "moustache", "stern", skin=TAN), arms.spear),
    6: (_man("armour", CRIMSON, _DARK_STEEL, "winged", "wisp", "fierce"), arms.glaive),
    7: (
        _man("jerkin", _MOSS, CREAM, "band", None, "stern", hairstyle="wild", skin=BROWN, marks=("paint",)),
        arms.bow,
    ),
    8: (
        _man(
            "furs",
            GREEN,
            STRAW,
            "feathers",
            None,
            "fierce",
            hairstyle="long",
            skin=BROWN,
            jaw="square",
            marks=("paint", "earrings"),
        ),
        arms.spear,
    ),
    9: (_man("robe", _DARK_STEEL, _MOSS, "hood", None, "sly", eyes=GREEN, marks=("veil",)), None),
    10: (_man("robe", _DUSK, PURPLE, "turban", "goatee", "sly", skin=_PALE, eyes=GREEN), arms.staff),
    11: (
        _man("jerkin", _DARK_STEEL, BRONZE, "bandana", "short", "stern", skin=BROWN, jaw="round"),
        arms.hammer,
    ),
    12: (_man("armour", ORANGE, BRONZE, "horned", "bushy", "fierce", hair=_RED_HAIR, skin=TAN), arms.hammer),
}
