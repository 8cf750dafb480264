"""Roofed buildings and their surroundings, each standing on the origin. Position them with `iso.at`."""

import math
from dataclasses import dataclass

from kit.iso import at, beam, box, cast_shadow, cone, cylinder, on_front, on_ground, walls
from kit.paint import ball, bricks, fade, halo, linear, radial, tube
from kit.palette import (
    BLACK,
    CREAM,
    GOLD,
    INK,
    ORANGE,
    PLASTER,
    RED,
    SLATE,
    STONE,
    STRAW,
    WOOD,
    YELLOW,
    darker,
    lighter,
)
from kit.roofs import roof
from kit.svg import circle, ellipse, join, line, mirrored, path, place, polygon, rect, reusable, spread


@dataclass(frozen=True)
class Style:
    """The colours of a building."""

    roof: str = SLATE
    wall: str = PLASTER
    timber: str = RED
    trim: str = None


PALACE = Style(roof="#e0a028", wall="#e8c890", trim="#f8d878")
TEMPLE = Style(roof="#2a8a78", trim=GOLD)
OFFICE = Style(roof="#3c6aa0", trim="#c8d8e0")
FORT = Style(roof="#566070", wall="#c8b898", timber="#7a2a1c")
DWELLING = Style(roof="#687884", timber="#6a4024")
COTTAGE = Style(roof=STRAW, wall="#e0c898", timber="#6a4024")


def storey(width, depth, height, style=DWELLING, door=True):
    """Timber-framed walls with lattice windows."""
    return walls(
        width, depth, height, _facade(width, height, style, door), _facade(depth, height, style, False)
    )


def _facade(length, height, style, door):
    bays = max(1, round(length / 8.5))
    bays += 1 if door and bays % 2 == 0 else 0
    bay = length / bays
    openings = (
        place((_door if door and index == bays // 2 else _lattice)(bay, height, style), index * bay)
        for index in range(bays)
    )
    return join(
        rect(0, 0, length, height, style.wall),
        rect(0, height * 0.82, length, height * 0.18, darker(STONE, 0.12)),
        openings,
        rect(0, 0, length, height * 0.24, darker(style.timber, 0.15)),
        (rect(x, 0, 1.4, height, tube(style.timber)) for x in spread(0, length - 1.4, bays + 1)),
        rect(0, 0, length, height * 0.62, fade("#140c20", 0.7, 0)),
    )


def _lattice(bay, height, style):
    left, top, width, tall = bay * 0.26, height * 0.4, bay * 0.5, height * 0.34
    bars = "".join(f"M{x:.2f} {top:.2f}v{tall:.2f}" for x in spread(left, left + width, 4))
    bars += "".join(f"M{left:.2f} {y:.2f}h{width:.2f}" for y in spread(top, top + tall, 3))
    return rect(left, top, width, tall, linear("#40241c", "#e8a848")) + line(bars, darker(style.timber), 0.4)


def _door(bay, height, style):
    opening = rect(bay * 0.12, height * 0.3, bay * 0.76, height * 0.7, linear(INK, "#5a2c14"))
    leaf = rect(bay * 0.12, height * 0.3, bay * 0.2, height * 0.7, darker(style.timber, 0.15))
    return opening + mirrored(leaf, bay / 2)


def hall(width, depth, height, style=DWELLING, door=True):
    """One storey under a roof."""
    return tower(width, depth, height, 1, style, door=door)


def tower(width, depth, height, storeys, style=TEMPLE, taper=0.74, door=True):
    """Storeys that grow smaller upwards, each with its roof. `height` is that of the lowest."""
    drawing, z = cast_shadow(width, depth, height * (0.7 + storeys * 0.5)), 0
    for level in range(storeys):
        overhang = 4 + min(width, depth) * 0.17
        topmost = level == storeys - 1
        rise = depth * 0.42 + 2 if topmost else depth * (1 - taper) * 0.5 + 2.5
        above = None if topmost else (width * taper, depth * taper)
        drawing += at(storey(width, depth, height, style, door and level == 0), 0, 0, z)
        drawing += at(
            roof(width + overhang, depth + overhang, rise, style.roof, style.trim, above),
            0,
            0,
            z + height - 1,
        )
        z += height + rise - 1
        width, depth, height = width * taper, depth * taper, max(height * 0.74, 8)
    return drawing


def pavilion(width, depth, height, style=TEMPLE, inside=""):
    """A roof on four posts, with something standing under it."""
    post = rect(-0.7, -height, 1.4, height, tube(style.timber))
    x, y = width / 2, depth / 2
    return join(
        cast_shadow(width, depth, height),
        at(post, -x, -y),
        inside,
        at(post, x, -y),
        at(post, -x, y),
        at(post, x, y),
        at(roof(width + 6, depth + 6, depth * 0.45 + 2, style.roof, style.trim), 0, 0, height - 1),
    )


def terrace(width, depth, height, colour=STONE, stairs=12):
    """A paved stone platform with a flight of steps of that width (0 for none) at its front."""
    paving = on_ground(
        rect(-width / 2, -depth / 2, width, depth, bricks(colour, 7, 5), opacity=0.6), z=height
    )
    count = max(2, round(height / 1.2)) if stairs else 0
    steps = (
        at(
            box(stairs, 1.6, height * (1 - step / count), lighter(colour, 0.12)),
            0,
            depth / 2 + 0.8 + step * 1.6,
        )
        for step in range(count)
    )
    return join(
        cast_shadow(width, depth, height),
        box(width, depth, height, colour, bricks(colour, 5, 2.2)),
        paving,
        steps,
    )


def rampart(width, depth, height, colour=STONE, gate=False):
    """A stretch of battlemented wall, or a bastion. It runs along whichever of its sizes is the greater."""
    merlon = reusable(box(2.2, 2.2, 2.2, colour))
    x, y = width / 2 - 1.1, depth / 2 - 1.1
    spots = {
        (a, b) for a in spread(-x, x, max(2, round(width / 4.4))) for b in (-y, y) if width >= depth * 0.6
    }
    spots |= {
        (a, b) for b in spread(-y, y, max(2, round(depth / 4.4))) for a in (-x, x) if depth >= width * 0.6
    }
    body = box(width, depth, height, colour, bricks(colour, 5, 2.4))
    archway = on_front(_archway(height * 0.7), 0, depth / 2) if gate else ""
    return join(
        body, archway, (at(merlon, a, b, height) for a, b in sorted(spots, key=lambda s: (sum(s), s)))
    )


def _archway(height):
    arch = path(
        "M-4.5 0V-6A4.5 4.2 0 0 1 4.5 -6V0Z",
        linear(INK, darker(RED)),
        stroke=lighter(STONE),
        stroke_width=0.9,
    )
    studs = join(circle(x, y, 0.35, GOLD) for x in (-3, -1.3, 1.3, 3) for y in (-1.5, -3.5, -5.5))
    return place(arch + line("M0 0V-10", INK, 0.4) + studs, scale=height / 10)


def fence(start, end, height=5, colour=WOOD):
    """Posts and rails between two (x, y) points of the ground."""
    count = max(2, round(math.dist(start, end) / 4))
    spots = zip(spread(start[0], end[0], count), spread(start[1], end[1], count))
    rails = (
        beam([(*start, z), (*end, z)], darker(colour, 0.15), 0.7) for z in (height * 0.35, height * 0.75)
    )
    return join(rails, (at(rect(-0.6, -height, 1.2, height, tube(colour), 0.4), x, y) for x, y in spots))


def tent(radius=10, colour=CREAM, trim=RED):
    """A round army tent."""
    height = radius * 0.6
    flap = path(f"M{-radius * 0.6} {radius * 0.4}L{-radius * 0.3} {-height * 0.5}L0 {radius * 0.49}Z", INK)
    top = place(cylinder(radius * 1.06, radius * 0.14, trim), y=-height * 0.85) + place(
        cone(radius * 1.06, radius * 0.95, colour), y=-height * 1.06
    )
    return (
        ellipse(radius * 0.4, 1, radius * 1.6, radius * 0.75, halo(BLACK, 0.6))
        + cylinder(radius, height, colour)
        + flap
        + top
    )


def flag(height=24, colour=RED, wave=0.0):
    """A swallow-tailed flag on a pole. Run `wave` from 0 to 1 to make it flutter."""

    def edge(y):
        return [(x, y + math.sin(x * 0.55 - wave * math.tau) * x * 0.09) for x in spread(0, 12, 7)]

    top, bottom = edge(-23), edge(-15)
    folds = linear(lighter(colour, 0.2), darker(colour, 0.2), lighter(colour, 0.3), darker(colour), angle=100)
    cloth = polygon(
        [*top, (9.5, (top[-1][1] + bottom[-1][1]) / 2), *bottom[::-1]], folds, stroke=GOLD, stroke_width=0.4
    )
    pole = line("M0 0V-24", darker(WOOD, 0.4), 0.9) + circle(0, -24.5, 0.9, ball(GOLD))
    return place(
        cloth + circle(4.6, edge(-19)[2][1], 1.7, stroke=YELLOW, stroke_width=0.6) + pole, scale=height / 25
    )


def lantern(size=4):
    """A red paper lantern hanging from the origin."""
    body = ellipse(0, 2.6, 1.8, 1.6, radial(YELLOW, "#f05028", RED)) + line(
        "M-.8 1H.8M-.8 4.2H.8M0 4.2V6M0 0V1", GOLD, 0.45
    )
    return place(circle(0, 2.6, 4, halo(ORANGE, 0.6)) + body, scale=size / 4)


def crate(size=4, colour=WOOD):
    """A wooden box."""
    brace = rect(0.3, 0.3, size - 0.6, size - 0.6, stroke=darker(colour, 0.45), stroke_width=0.4)
    brace += line([(0, 0), (size, size)], darker(colour, 0.45), 0.4)
    return box(size, size, size, lighter(colour, 0.2)) + on_front(brace, -size / 2, size / 2, size)


def barrel(size=4, colour=WOOD):
    """A hooped barrel."""
    radius = size * 0.45
    hoops = (
        line(f"M{-radius} {-z}A{radius} {radius / 2} 0 0 0 {radius} {-z}", INK, 0.35)
        for z in (size * 0.25, size * 0.75)
    )
    return cylinder(radius, size, lighter(colour, 0.1)) + join(hoops)
