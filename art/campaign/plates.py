"""The plates and signs of the campaign map's bar, the army screens, the teams and the war rooms.

battleBottomBar: 480 by 38.  heros/heroBg: 43 by 43.  leaderBg: 132 by 88.  campFrame: 134 by 112.
questionIcon, fight, captain, slot: 26 by 26.  rendererBg: 409 by 44.  selectedRenderer: 261 by 39.
foundTeamBg: 420 by 206, with the form from x 140.  roomBoard: 264 by 122.  mineBottomBg: 328 by 84.
drill: 420 by 84.  dialog/line-yellow: 220 by 8.
"""

from kit import arms, signs, symbols
from kit.buildings import flag, tent
from kit.effects import solid_outline, tinted
from kit.figures import Pose, person, rider, striking
from kit.landscape import DAWN, hills, mountains, sky, sun
from kit.ornaments import cloud_scroll, corner, corners, divider, fret, sunburst, vignette
from kit.paint import fade, halo, linear, metal
from kit.palette import (
    AMBER,
    BLUE,
    CREAM,
    CRIMSON,
    GOLD,
    GRASS,
    GREEN,
    INK,
    LACQUER,
    RED,
    SAPPHIRE,
    TEAL,
    YELLOW,
    darker,
    lighter,
)
from kit.panels import emboss, icon, lacquer, medallion, panel, rim, well
from kit.picture import picture
from kit.svg import clip, ellipse, join, mirrored, place, rect


def _bar():
    edge = rect(0, 0, 480, 3.4, INK) + rect(0, 0.7, 480, 2, metal(GOLD))
    band = rect(0, 0, 480, 38, linear(lighter(LACQUER, 0.12), darker(LACQUER, 0.5)))
    return band + place(rect(0, 0, 480, 8, fret(opacity=0.22)), y=16) + edge


def _leader_plate():
    glory = place(sunburst(80, YELLOW, 22, 0.45), 66, 44)
    weapons = mirrored(place(emboss(arms.glaive()), 108, 46, 0.66, 16), 66)
    return (
        lacquer(132, 88, darker(CRIMSON, 0.3))
        + clip(glory, rect(2, 2, 128, 84))
        + weapons
        + rim(132, 88, 4, 1.6)
    )


def _drill():
    """Soldiers at their exercises, dim enough to lie under text."""
    pairs = join(
        place(person(pose=striking(x / 90 % 1), tool="sword", shield=True), x, 80, 1.25)
        + place(person(pose=Pose(arm=75, tool=40), shield=True), x + 40, 80, 1.25, flip=True)
        for x in (52, 140, 300)
    )
    camp = (
        place(rider(), 236, 80, 1.3)
        + place(tent(20), 388, 76)
        + place(flag(62), 14, 80)
        + place(flag(62), 360, 80)
    )
    return ellipse(210, 84, 210, 70, halo(AMBER, 0.4)) + tinted(pairs + camp, "#081416", 0.88)


def _muster():
    """Three lords' troops meet at dawn."""
    troops = join(
        place(flag(64, colour, x / 40), x - 8, y - 6)
        + join(
            place(solid_outline(person(colour, shield=True), 0.5), x + dx, y + dy)
            for dx, dy in ((-10, 0), (10, 3))
        )
        for colour, x, y in ((BLUE, 26, 150), (GREEN, 104, 152), (RED, 66, 142))
    )
    captain = place(
        solid_outline(rider(RED, Pose(arm=130, tool=20), coat=CREAM, tool="sword"), 0.5), 64, 198, 1.4
    )
    scene = join(
        sky(134, 130, DAWN, seed=3),
        sun(92, 66, 9),
        mountains(134, 122, 52, "#6c5078", "#f4b07c", 2),
        hills(134, 116, 206, GRASS, 5),
        troops,
        captain,
        vignette(134, 206, 0.5),
    )
    return clip(scene, rect(1, 1, 132, 204, radius=4)) + rim(134, 206, 4, 1.6) + place(well(280, 206), 140)


def _chosen_row():
    fill = linear(lighter(SAPPHIRE, 0.05), darker(SAPPHIRE, 0.55))
    scrolls = mirrored(place(cloud_scroll(), 22, 20, 0.55), 130.5)
    return rect(0.7, 1.5, 259.6, 36, fill, 5, stroke=metal(GOLD), stroke_width=1.4) + scrolls


def pictures():
    def plate(name, *rest):
        return picture(f"image/battlefield/{name}.png", *rest)

    yield plate("battleBottomBar", 480, 38, _bar())
    yield picture("image/hero/heros/heroBg.png", 43, 43, lacquer(43, 43, LACQUER, 3), rim(43, 43, 3, 1.8))

    yield plate("leaderBg", 132, 88, _leader_plate())
    yield plate(
        "campFrame",
        134,
        112,
        vignette(134, 112, 0.4),
        rim(134, 112, 2, 1.8),
        corners(134, 112, corner(14), 3),
    )
    yield plate("questionIcon", 26, 26, medallion(26, SAPPHIRE, signs.question()))
    yield plate("fight", 26, 26, icon(arms.crossed(arms.sword()), 26))
    yield plate("drill", 420, 84, _drill())

    yield plate("foundTeamBg", 420, 206, _muster())
    yield plate("selectedRenderer", 261, 39, _chosen_row())
    yield plate("rendererBg", 409, 44, rect(0, 0, 409, 44, fade(lighter(TEAL, 0.2), 0.55, 0, 90), 3))
    yield plate("captain", 26, 26, medallion(26, CRIMSON, symbols.crown()))
    yield plate("slot", 26, 26, place(well(22, 22, 11), 2, 2))

    yield plate("roomBoard", 264, 122, place(panel(264, 122), opacity=0.95))
    yield plate("mineBottomBg", 328, 84, panel(336, 92, LACQUER))
    yield picture("image/dialog/line-yellow.png", 220, 8, place(divider(220), 110, 4))
