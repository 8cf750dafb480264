"""The small icon atlas, whose frames src/ui/Icon.h names, and the single icons that areas share."""

from kit import arms, signs, symbols
from kit.effects import outline
from kit.ornaments import gem
from kit.paint import ball, lit
from kit.palette import (
    BLUE,
    BRONZE,
    CREAM,
    CYAN,
    GOLD,
    GREEN,
    IRON,
    JADE,
    LACQUER,
    ORANGE,
    PURPLE,
    RED,
    SILVER,
    SLATE,
    TEAL,
    WOOD,
    YELLOW,
    darker,
)
from kit.panels import icon
from kit.picture import picture, sheet
from kit.svg import circle, clip, join, line, place, rect, spread

SIZE = 20
COLUMNS, ROWS = 10, 9
FIRST_BUFF, FIRST_NOBILITY = 59, 40


def _tile(colour, symbol):
    """A symbol on a square of colour, as effects in force are shown."""
    return rect(-44, -44, 88, 88, lit(colour), 14, stroke=GOLD, stroke_width=6) + place(
        outline(symbol, 4), scale=0.72
    )


def _buffs(taken):
    """A tile for every buff id whose frame, 58 + id, no other icon of the atlas takes."""
    effects = (
        (RED, arms.slanted(arms.sword(breadth=12))),
        (BLUE, arms.shield(SILVER)),
        (LACQUER, symbols.flame()),
        (GREEN, symbols.heart()),
        (PURPLE, symbols.bolt()),
        (TEAL, symbols.drum()),
        (ORANGE, arms.horse_head(CREAM)),
        (SLATE, signs.five_star()),
        (JADE, symbols.leaf(YELLOW)),
        (BLUE, symbols.drop(CYAN)),
        (SLATE, symbols.crescent()),
        (RED, symbols.radiant_sun()),
        (GREEN, arms.bow()),
        (LACQUER, arms.axe()),
        (TEAL, arms.spear()),
        (PURPLE, arms.staff()),
        (GREEN, signs.plus()),
        (ORANGE, symbols.wheel()),
        (BLUE, arms.hammer()),
        (RED, arms.helmet(SILVER)),
        (TEAL, signs.arrow()),
        (JADE, symbols.gate()),
        (SLATE, symbols.people(CREAM)),
    )
    frames = [frame for frame in range(FIRST_BUFF, COLUMNS * ROWS + 1) if frame not in taken]
    return {frame: _tile(*effect) for frame, effect in zip(frames, effects, strict=True)}


def _nobility():
    """Shields for the lower ranks, medals for the middle ones and crowns for the highest."""
    chevron = line("M-36 20L0 -16L36 20", CREAM, 24)
    badges = (
        arms.shield(WOOD, BRONZE, circle(0, 0, 26, ball(BRONZE))),
        arms.shield(GREEN, BRONZE, chevron),
        arms.shield(BLUE, SILVER, chevron),
        arms.shield(RED, GOLD, signs.five_star()),
        symbols.medal(BRONZE, GREEN),
        symbols.medal(SILVER, BLUE),
        symbols.medal(GOLD, PURPLE),
        symbols.crown(SILVER, BLUE),
        symbols.crown(GOLD, RED),
        symbols.radiant_sun(RED) + place(symbols.crown(GOLD, JADE), scale=0.8),
    )
    return dict(enumerate(badges, FIRST_NOBILITY))


def _country_bonus(strength):
    """One to three chevrons."""
    chevrons = (
        line(f"M-34 {y + 12}L0 {y - 12}L34 {y + 12}", YELLOW, 16)
        for y in spread(-15 * (strength - 1), 15 * (strength - 1), strength)
    )
    return _tile((GREEN, BLUE, RED)[strength - 1], join(chevrons))


def _symbols_by_frame():
    others = {
        1: symbols.ingot(),
        2: symbols.coins(),
        3: symbols.sheaf(),
        4: symbols.medal(),
        6: symbols.crown(stone=PURPLE),
        7: arms.banner(sign=symbols.flame(YELLOW)),
        9: symbols.padlock(),
        14: arms.cloak(PURPLE),
        16: arms.horse_head("#8ccaf0", BLUE),
        17: symbols.clock(),
        18: arms.slanted(arms.sword(breadth=13)),
        19: symbols.orb("#78d038"),
        24: signs.five_star(),
        26: arms.crossed(arms.sword(breadth=11)),
        27: arms.shield(),
        30: gem(0, 0, 30, "#48e048"),
        31: gem(0, 0, 30, IRON),
        35: signs.tick("#68e050"),
        38: symbols.purse(),
        50: symbols.hourglass(RED),
        53: signs.refresh(CYAN),
        55: arms.helmet(),
        58: symbols.skull(),
        67: symbols.medal(),
        68: symbols.brush(),
        69: signs.five_star(ORANGE),
        74: _country_bonus(1),
        75: _country_bonus(2),
        76: _country_bonus(3),
        79: symbols.crystal(),
        80: symbols.crystal("#e060d8"),
        88: symbols.lotus(),
        **_nobility(),
    }
    return others | _buffs(others)


def pictures():
    """The atlas, the countdown's clock and the stars of ratings."""
    drawn = _symbols_by_frame()
    frames = [icon(drawn[frame], SIZE) if frame in drawn else "" for frame in range(1, COLUMNS * ROWS + 1)]
    yield sheet("image/icon/small.png", SIZE, SIZE, frames, COLUMNS)
    yield picture("image/components/timer.png", 18, 18, icon(symbols.hourglass(), 18))
    lit_star = icon(signs.five_star(), SIZE)
    yield picture("image/task/star_light.png", SIZE, SIZE, lit_star)
    half = clip(lit_star, rect(0, 0, SIZE / 2, SIZE))
    yield picture("image/task/star_dark.png", SIZE, SIZE, icon(signs.five_star(darker(IRON)), SIZE), half)
