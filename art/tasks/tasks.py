"""The task screens, the ranking and the activity hub.

task/event1 to 5: 136 by 136.  task/decree: 84 by 84.  task/titleBg: 424 by 26.  task/buildingIcon: 28 by 28.
battlefield/lightRendererBg, task/selectedRow: 261 by 39, stretchable.  button/refreshBtn: 64 by 38.
PlayerPrestige/3: 424 by 30; 4: 424 by 34; ry: three tabs of 84 by 30.
activity/activityBg: 152 by 50; warBg: 266 by 68; acitivityIcon: 3 of 36 by 36; warTitle: 3 of 60 by 60.
"""

from kit import arms, signs, symbols
from kit.figures import Pose, person
from kit.landscape import DAWN, DAY, hills, mountains, sky
from kit.ornaments import cloud_scroll, corner, corners, motes, sunburst, vignette
from kit.paint import fade, linear, metal
from kit.palette import (
    AMBER,
    BLUE,
    BRONZE,
    CRIMSON,
    EMERALD,
    GOLD,
    GRASS,
    INK,
    LACQUER,
    PURPLE,
    RED,
    SAPPHIRE,
    SILVER,
    TEAL,
    YELLOW,
    darker,
    lighter,
)
from kit.panels import button_face, centred, emboss, icon, medallion, panel, rim, strip
from kit.picture import button_sheet, picture, sheet
from kit.svg import clip, group, join, place, rect
from toolkit.controls import tab

EVENT = 136


def _row(width, height, tone, edge):
    fill = linear(lighter(tone, 0.1), darker(tone, 0.3))
    return rect(0.5, 1.5, width - 1, height - 3, fill, 5, stroke=edge, stroke_width=1) + rect(
        4, 2.5, width - 8, 1, lighter(tone, 0.4), opacity=0.4
    )


def _event(light, emblem, left, right, seed):
    """An emblem that shines over a landscape, with two lesser things at its feet."""
    scene = join(
        sky(EVENT, EVENT, light, seed=seed),
        mountains(EVENT, 98, 44, seed=seed),
        hills(EVENT, 100, EVENT, GRASS, seed=seed),
        place(sunburst(74, YELLOW, count=20, opacity=0.7), 68, 62),
        centred(emblem, 84, 68, 62),
        centred(left, 40, 30, 108),
        centred(right, 40, 106, 108),
        motes(EVENT, EVENT, 14, seed=seed),
        vignette(EVENT, EVENT, 0.4),
    )
    framed = clip(scene, rect(1, 1, EVENT - 2, EVENT - 2, INK, 6)) + rim(EVENT, EVENT, 6)
    return framed + corners(EVENT, EVENT, corner(16), 1)


def _events():
    themes = (
        (DAY, symbols.gate(), symbols.mallet(), symbols.scroll()),
        (DAWN, arms.crossed(arms.sabre()), arms.shield(), symbols.drum()),
        (DAY, symbols.purse(), symbols.sheaf(), symbols.coins()),
        (DAWN, arms.slanted(arms.hammer()), symbols.flame(), arms.slanted(arms.sword())),
        (DAY, arms.helmet(), arms.book(), symbols.lotus()),
    )
    for number, theme in enumerate(themes, 1):
        yield picture(f"image/task/event{number}.png", EVENT, EVENT, _event(*theme, seed=number))


def _war_plate(width, height):
    """A far army under a red sky, dim enough to lie under text."""
    spears = [
        place(person(darker(RED, 0.5), Pose()), x, height + 4 - x % 3, 0.9) for x in range(170, width, 13)
    ]
    view = rect(0, 0, width, height, fade(CRIMSON, 0, 0.5, 90)) + group(*spears, opacity=0.4)
    return panel(width, height, LACQUER, 12) + clip(view, rect(4, 4, width - 8, height - 8, INK, 4))


def _entry_plate(width, height):
    """Clouds in gold thread, so that the plate looks whole with a caption or without."""
    spots = (34, 28, 0.9), (78, 20, 0.7), (118, 30, 1)
    clouds = [place(cloud_scroll(GOLD, 0.9), x, y, size, flip=x > width / 2) for x, y, size in spots]
    return panel(width, height, darker(BLUE, 0.55), 10) + group(*clouds, opacity=0.16)


def _hub():
    entries = ((SAPPHIRE, symbols.scroll()), (PURPLE, symbols.wheel()), (EMERALD, symbols.crown()))
    wars = ((SAPPHIRE, symbols.ingot(SILVER)), (CRIMSON, symbols.gate()), (AMBER, symbols.sheaf()))
    badges = [
        centred(arms.crossed(arms.spear()), 60, 30, 30)
        + place(medallion(44, tone), 8, 8)
        + centred(sign, 32, 30, 30)
        for tone, sign in wars
    ]
    icons = [medallion(36, tone) + centred(sign, 27, 18, 18) for tone, sign in entries]
    yield picture("image/activity/activityBg.png", 152, 50, _entry_plate(152, 50))
    yield picture("image/activity/warBg.png", 266, 68, _war_plate(266, 68))
    yield sheet("image/activity/acitivityIcon.png", 36, 36, icons, columns=3)
    yield sheet("image/activity/warTitle.png", 60, 60, badges, columns=3)


def pictures():
    yield from _events()
    yield from _hub()

    decree = place(sunburst(42, YELLOW, opacity=0.4), 42, 42) + centred(symbols.scroll(), 66, 40, 42)
    refresh = button_face(64, 38, EMERALD, 15) + place(emboss(signs.refresh()), 32, 19, 0.24)
    yield picture("image/task/decree.png", 84, 84, decree, centred(symbols.brush(), 40, 60, 56))
    yield picture("image/task/titleBg.png", 424, 26, strip(424, 26))
    yield picture("image/task/buildingIcon.png", 28, 28, icon(symbols.gate(), 28))
    yield picture("image/task/selectedRow.png", 261, 39, _row(261, 39, darker(AMBER, 0.45), metal(GOLD)))
    yield picture("image/battlefield/lightRendererBg.png", 261, 39, _row(261, 39, TEAL, darker(BRONZE, 0.2)))
    yield button_sheet("image/button/refreshBtn.png", 64, 38, refresh)

    yield picture("image/PlayerPrestige/3.png", 424, 30, _row(424, 30, darker(CRIMSON, 0.25), metal(GOLD)))
    yield picture(
        "image/PlayerPrestige/4.png", 424, 34, _row(424, 34, darker(TEAL, 0.25), darker(BRONZE, 0.2))
    )
    yield sheet(
        "image/PlayerPrestige/ry.png", 84, 30, [tab(84, 30, on) for on in (False, True, False)], columns=3
    )
