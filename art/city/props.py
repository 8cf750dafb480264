"""The things that stand around the city's buildings, each on the origin."""

from kit import arms, symbols
from kit.buildings import lantern
from kit.effects import outline, rough, textured
from kit.figures import Pose, person
from kit.iso import at, beam, box, cast_shadow, cone, cylinder, facet, on_front, on_ground, project
from kit.paint import ball, bricks, halo, lit, metal, radial
from kit.palette import (
    BLACK,
    BRONZE,
    CREAM,
    EARTH,
    GREEN,
    INK,
    LEAF,
    ORANGE,
    PARCHMENT,
    PLASTER,
    PURPLE,
    RED,
    STONE,
    STRAW,
    WATER,
    WOOD,
    YELLOW,
    darker,
)
from kit.svg import circle, ellipse, join, line, path, place, rect, spread


def in_depth(*things):
    """Stands (drawing, x, y) or (drawing, x, y, scale) on the ground, the nearer in front of the farther."""
    ordered = sorted(things, key=lambda thing: project(thing[1], thing[2])[1])
    return join(at(drawing, x, y, 0, *scale) for drawing, x, y, *scale in ordered)


def yard(width, depth, colour=EARTH):
    """Trodden ground."""
    return textured(rough(on_ground(rect(-width / 2, -depth / 2, width, depth, colour, 5)), 3, 5), 3, 0.3)


def townsman(colour, hat="hair"):
    """A passer-by at the scale of the buildings."""
    return ellipse(1.5, 0, 4, 1.4, halo(BLACK, 0.7)) + place(
        person(colour, tool="none", hat=hat, robe=True), scale=0.33
    )


def sentry(colour=RED, pose=Pose(), tool="spear"):
    """A soldier at the scale of the buildings."""
    return ellipse(1.5, 0, 4, 1.4, halo(BLACK, 0.7)) + place(person(colour, pose, tool), scale=0.37)


def smoke(height=22):
    """A plume drifting up and to the right."""
    return join(
        circle(rise * rise * height * 0.4, -rise * height, 2.5 + rise * 5, halo("#f0ece4", 0.85 - rise * 0.5))
        for rise in spread(0.1, 1, 7)
    )


def brazier():
    """A bronze fire bowl."""
    bowl = path("M-2.6 -4.6H2.6Q2.2 -2 .6 -2L1.8 0H-1.8L-.6 -2Q-2.2 -2 -2.6 -4.6Z", metal(BRONZE))
    return circle(0, -6.5, 6, halo(ORANGE, 0.7)) + place(symbols.flame(), 0, -6.6, 0.055) + bowl


def lamp_post():
    """A lantern on a pole."""
    return line("M0 0V-14H3.5", darker(WOOD, 0.4), 0.9) + place(lantern(4.4), 3.4, -14)


def target():
    """An archery butt."""
    rings = join(
        ellipse(0, -7, radius * 0.85, radius, colour)
        for radius, colour in ((4.6, STRAW), (3.6, CREAM), (2.5, RED), (1.2, CREAM))
    )
    return line("M-3 0L0 -8L3 1", darker(WOOD), 0.9) + rings


def weapon_rack():
    """Spears and glaives in a stand."""
    weapons = join(
        place(weapon(), x, -7.5, 0.12)
        for x, weapon in zip(spread(-4.5, 4.5, 4), (arms.spear, arms.glaive) * 2)
    )
    return on_front(weapons + line("M-6.5 0V-8M6.5 0V-8M-7 -6H7M-7 -1.5H7", darker(WOOD, 0.2), 0.9))


def stall(colour):
    """A market table under a striped awning."""
    goods = join(
        at(circle(0, 0, 1.3, ball(fruit)), x, 1.5, 4.5)
        for x, fruit in zip(spread(-4.5, 4.5, 5), (RED, YELLOW, GREEN, ORANGE, PURPLE))
    )
    posts = join(beam([(x, 5, 0), (x, 5, 10)], darker(WOOD), 0.7) for x in (-7, 7))
    stripes = (
        facet(
            [(x, -5, 14), (x + 2.5, -5, 14), (x + 2.5, 5, 10.5), (x + 2.5, 5, 9), (x, 5, 9), (x, 5, 10.5)],
            lit(CREAM if index % 2 else colour, 0.2),
        )
        for index, x in enumerate(spread(-7.5, 5, 6))
    )
    return join(cast_shadow(13, 8, 9), box(12, 7, 4, WOOD), goods, posts, stripes)


def sacks():
    """A heap of grain sacks."""
    sack = ellipse(0, -2, 2.8, 2.3, ball(PARCHMENT), stroke=WOOD, stroke_width=0.3) + circle(
        0, -4.4, 0.8, STRAW
    )
    return join(place(sack, x, y) for x, y in ((0, -3), (-2.8, 0), (2.6, 0.6)))


def granary(radius=7):
    """A round, thatched store."""
    body = cylinder(radius, radius * 1.7, PLASTER) + rect(
        -radius * 0.5, -radius * 0.9, radius * 0.5, radius * 0.6, INK
    )
    return (
        cast_shadow(radius, radius, radius * 2)
        + body
        + place(cone(radius * 1.3, radius * 1.4), y=-radius * 1.7)
    )


def draw_well():
    """A well with its windlass."""
    return cylinder(3.4, 3, STONE, darker(WATER, 0.5)) + line(
        "M-3.4 -2V-8H3.4V-2M0 -8V-4", darker(WOOD, 0.2), 0.8
    )


def vegetable_bed(width=16, depth=10, crop=LEAF):
    """Rows of plants."""
    plants = (
        at(circle(0, -0.6, 1.2, ball(crop)), x, y)
        for y in spread(1.5 - depth / 2, depth / 2 - 1.5, 3)
        for x in spread(1.5 - width / 2, width / 2 - 1.5, round(width / 3))
    )
    return on_ground(rect(-width / 2, -depth / 2, width, depth, darker(WOOD, 0.1), 1)) + join(plants)


def furnace():
    """A brick kiln with a glowing mouth and a smoking chimney."""
    brick = "#a86848"
    mouth = on_front(
        circle(0, -3, 8, halo(ORANGE, 0.8))
        + path("M-3 0V-3A3 3 0 0 1 3 -3V0Z", radial(CREAM, ORANGE, RED, y=0.9, radius=0.9)),
        y=6.5,
    )
    chimney = box(6, 6, 18, brick, bricks(brick, 3, 1.6)) + on_ground(rect(-2, -2, 4, 4, INK), z=18)
    return (
        cast_shadow(13, 13, 18)
        + box(13, 13, 10, brick, bricks(brick, 3, 1.6))
        + mouth
        + at(chimney + place(smoke(16), y=-18), 0, 0, 10)
    )


def monument(symbol, size=14):
    """A symbol on a plinth, telling what a building is for."""
    return box(7, 6, 3) + place(outline(place(symbol, scale=size / 100), 0.4), y=-2 - size / 2)
