"""Gilded trimmings and small lights. All are drawn about the origin unless they take a position."""

import random

from kit.effects import relief, shadow
from kit.paint import ball, fade, halo, linear, metal, pattern, radial, tube
from kit.palette import BLACK, GOLD, JADE, RED, WHITE, YELLOW, darker, lighter
from kit.svg import (
    around,
    circle,
    ellipse,
    group,
    join,
    line,
    mirrored,
    path,
    place,
    polar,
    polygon,
    rect,
    symmetric,
)


def gilded(drawing, depth=0.5):
    """Gold work made to stand out from what it lies on."""
    return shadow(relief(drawing, depth, 0.85, 0.6), depth, 0, depth, 0.9)


def corner(size=20, colour=GOLD):
    """A scrolled bracket for a top-left corner, reaching `size` along both edges."""
    arm = path("M0 0H30Q27 3.4 21 3.2Q17 3 15 4.6Q11 2.6 7 4.4L4 4Z", colour)
    arm += line("M6 6Q10 3.6 14 5.6Q17.4 8 15.4 10.6Q13.4 12.4 11.6 10.6Q10.8 9 12.6 8.6", colour, 1.5)
    arm += line("M17 5.6Q21 8.4 24 6Q25 4.6 23.4 4.4", colour, 1)
    both = arm + group(arm, transform="matrix(0 1 1 0 0 0)")
    boss = path("M-1 -1Q6 -1.6 8 3Q8.6 6 11 11Q6 8.6 3 8Q-1.6 6 -1 -1Z", metal(colour))
    return place(gilded(both + boss, 0.6) + gem(3.8, 3.8, 2.1, RED), scale=size / 30)


def corners(width, height, drawing, inset=0):
    """A top-left ornament mirrored into all four corners of a rectangle."""
    top = mirrored(place(drawing, inset, inset), width / 2)
    return top + place(top, y=height, scale=(1, -1))


def gem(x, y, radius, colour=JADE):
    """A polished stone in its setting."""
    stone = circle(x, y, radius, ball(colour), stroke=darker(colour, 0.75), stroke_width=radius / 4)
    return stone + ellipse(
        x - radius * 0.3, y - radius * 0.4, radius * 0.3, radius * 0.2, WHITE, opacity=0.85
    )


def cloud_scroll(colour=GOLD, width=1.2):
    """A curling cloud in line, about 40 wide and 16 high."""
    curls = "M-20 6H8Q16 6 16 0Q16 -5 11 -5Q7 -5 7 -1.5Q7 1.5 10.5 1M8 -4.6Q6 -11 -1 -10Q-7 -9 -6 -3"
    curls += "Q-5 1 -1 0Q2 -1.5 0 -4.5M-6.4 -5Q-13 -6 -13 -1Q-13 2.5 -9 2M-8 9H20"
    return line(curls, colour, width)


def crest(width=70, colour=GOLD, stone=JADE):
    """A winged jewel for the middle of a top edge; its height is a quarter of its width."""
    wing = path("M0 -3Q8 -7 14 -3Q22 0 35 -1Q26 4 15 2.4Q8 7 0 4Z", metal(colour))
    wing += line("M8 -3Q10 -8.4 15 -7Q18 -5.6 16 -3.6M17 -2Q21 -6 24.6 -3.6", colour, 1.3)
    boss = path(symmetric("M0 -9Q3 -5 7 -3Q8.4 3 0 8"), metal(colour))
    return place(gilded(mirrored(wing)) + gilded(boss) + gem(0, 0, 3.3, stone), scale=width / 70)


def divider(width, colour=GOLD):
    """A horizontal rule that fades at both ends, with a lozenge in the middle."""
    rule = rect(-width / 2, -0.5, width, 1, linear((colour, 0), colour, colour, (colour, 0), angle=90))
    return (
        rule + polygon([(-4, 0), (0, -2), (4, 0), (0, 2)], metal(colour)) + mirrored(circle(7, 0, 1, colour))
    )


def fret(colour=GOLD, size=8, opacity=0.5):
    """A paint: the squared-spiral border, for a band `size` high that starts at y = 0."""
    key = line("M0 7H7V1H2V5H4.6V3M7 7H8", colour, 0.7, opacity=opacity, stroke_linejoin="miter")
    return pattern(size, size, place(key, scale=size / 8))


def tassel(length=14, colour=RED):
    """A silk tassel hanging from the origin."""
    skirt = path(symmetric("M0 5L1.5 5Q3 9 3 14L0 14.5"), tube(colour))
    threads = line("M-1.2 8V14M1 8V14", darker(colour, 0.5), 0.3)
    return place(
        line("M0 0V5", colour, 0.8) + skirt + threads + circle(0, 5, 1.7, ball(GOLD)), scale=length / 14
    )


def sparkle(x, y, size=6, colour=YELLOW):
    """A four-pointed glint."""
    rays = path("M0 -1Q.1 -.1 1 0Q.1 .1 0 1Q-.1 .1 -1 0Q-.1 -.1 0 -1Z", lighter(colour, 0.9))
    return place(circle(0, 0, 0.8, halo(colour, 0.8)) + rays, x, y, size)


def sunburst(radius, colour=YELLOW, count=16, opacity=0.6):
    """Rays of light that fade outwards."""
    ray = polygon([(0, 0), polar(radius, -80 / count), polar(radius, 80 / count)], fade(colour, 0, opacity))
    return around(ray, count) + circle(0, 0, radius * 0.7, halo(colour, opacity))


def motes(width, height, count, colour=YELLOW, seed=1):
    """Specks of light scattered over a rectangle from the origin."""
    chance = random.Random(seed)
    return join(
        circle(chance.uniform(0, width), chance.uniform(0, height), chance.uniform(0.8, 2.4), halo(colour))
        for _ in range(count)
    )


def vignette(width, height, opacity=0.6):
    """Darkens the edges of a picture."""
    return rect(0, 0, width, height, radial((0.45, BLACK, 0), (1, BLACK, opacity), radius=0.74))
