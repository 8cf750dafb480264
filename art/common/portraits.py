"""The portraits of heroes and armies, 96 by 96, for every number that the data tables use."""

from common.cast import ARMIES, HEROES
from kit.busts import bust
from kit.effects import outline, patches, shadow, textured
from kit.ornaments import vignette
from kit.paint import radial
from kit.palette import AMBER, INK, SLATE, TEAL, darker, lighter, mix
from kit.panels import inset_rect
from kit.picture import picture
from kit.svg import place, rect
from kit.tables import rows

SIZE = 96


def _backdrop(look, seed):
    """Glowing clouds in the colour of the sitter's clothes."""
    tone = mix(look.cloth, (TEAL, AMBER, SLATE)[seed % 3], 0.4)
    light = rect(
        0, 0, SIZE, SIZE, radial(lighter(tone, 0.7), tone, darker(tone, 0.65), x=0.4, y=0.35, radius=0.75)
    )
    return light + patches(rect(0, 0, SIZE, SIZE, lighter(tone, 0.6), opacity=0.35), (40, 14), 0.4, 4, seed)


def portrait(look, weapon, seed):
    """A finished portrait. The seed varies the backdrop and the tilt of the head."""
    carried = place(outline(weapon(), 0.8), 15, 52, 0.72, rotate=-9) if weapon else ""
    figure = place(bust(look, tilt=(-4, 3, 0, -2, 5)[seed % 5]), 50, -4, 1.05)
    painting = _backdrop(look, seed) + shadow(carried + figure, 3, 2, 1, 0.55) + vignette(SIZE, SIZE, 0.35)
    return textured(painting, 1.2, 0.08) + inset_rect(SIZE, SIZE, 0.5, stroke=INK, stroke_width=1)


def _numbers_in_use():
    """The portrait numbers of the heroes' series and of the armies' series."""
    heroes = {row["vator"] for row in rows("heroes")} | {row["avator"] for row in rows("campaigns")}
    leaders = {row["avator"] for row in rows("armies")}
    heroes |= {leader % 1000 for leader in leaders if leader // 10000 != 1}
    return heroes, {leader % 1000 + 1 for leader in leaders if leader // 10000 == 1}


def pictures():
    """A number that has no entry in common.cast stops the bake."""
    heroes, armies = _numbers_in_use()
    for series, numbers, cast in ((2, heroes, HEROES), (1, armies, ARMIES)):
        for number in sorted(numbers):
            yield picture(
                f"image/hero/heros/heros{series}_{number}.jpg", SIZE, SIZE, portrait(*cast[number], number)
            )
