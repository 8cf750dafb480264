"""The game's colours, as "#rrggbb", and ways to derive others from them."""

INK = "#1a0e0a"
WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#f6e8c0"
PARCHMENT = "#e9d4a0"
LACQUER = "#3c1a12"
TEAL = "#123238"

GOLD = "#e2ae42"
BRONZE = "#b0733a"
SILVER = "#bcc8d4"
IRON = "#6f7b8a"
JADE = "#3fae84"

RED = "#b52a1e"
ORANGE = "#e8822a"
YELLOW = "#ffd95a"
GREEN = "#3f8f2e"
CYAN = "#5fd8e6"
BLUE = "#2468b0"
PURPLE = "#7a3fa8"
PINK = "#f0a0b8"

# Deep enough to lie under cream text: the colours of buttons.
CRIMSON = "#981f18"
SAPPHIRE = "#1c5490"
EMERALD = "#2a7028"
AMBER = "#b06c14"

WOOD = "#84502a"
STONE = "#a8a08e"
PLASTER = "#f0e0bc"
SLATE = "#4a6478"
STRAW = "#cfa452"
EARTH = "#b8935c"
GRASS = "#7a9c44"
LEAF = "#4a8a34"
WATER = "#3f9ab0"
HAZE = "#cfe0dc"
SKIN = "#ecb88c"

COUNTRY_COLOURS = {1: "#1f5fd0", 2: "#2f8a1c", 3: "#c23414"}
QUALITY_COLOURS = {1: "#b8b4a8", 2: "#4cc850", 3: "#4a86f0", 4: "#b858ec", 5: "#f8a030", 6: "#f04038"}

_SUNLIGHT = "#fffbe4"
_SHADE = "#120818"


def channels(colour):
    """The red, green and blue of a colour, 0 to 255."""
    return [int(colour[start : start + 2], 16) for start in (1, 3, 5)]


def mix(first, second, amount=0.5):
    """The colour that lies `amount` (0 to 1) of the way from the first to the second."""
    pairs = zip(channels(first), channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def lighter(colour, amount=0.3):
    """The colour in sunlight: brighter first and only then paler, so that it stays rich."""
    brighter = "#" + "".join(
        f"{min(255, round(value * (1 + amount * 0.7))):02x}" for value in channels(colour)
    )
    return mix(brighter, _SUNLIGHT, amount**1.5)


def darker(colour, amount=0.3):
    """The colour in shade, which is cool rather than black."""
    return mix(colour, _SHADE, amount)
