"""Plates, frames and button faces. Each fills the rectangle from 0, 0 to its width and height."""

from kit.effects import inner_shadow, outline, relief, rough, shadow, textured
from kit.ornaments import corner, corners, fret, gilded
from kit.paint import fade, linear, metal, radial, waves
from kit.palette import (
    BLACK,
    BRONZE,
    CREAM,
    GOLD,
    INK,
    LACQUER,
    PARCHMENT,
    RED,
    TEAL,
    WHITE,
    WOOD,
    darker,
    lighter,
)
from kit.svg import around, circle, ellipse, join, line, mask, mirrored, place, polygon, rect


def inset_rect(width, height, inset, fill="none", radius=0, **style):
    """The rectangle that lies `inset` within the given size, its corners parallel to the outer ones."""
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, fill, max(radius - inset, 0), **style)


def rim(width, height, radius=5, thickness=2, colour=GOLD):
    """A metal edge between two dark lines."""
    middle = thickness / 2 + 0.6
    return join(
        inset_rect(width, height, middle, radius=radius, stroke=INK, stroke_width=thickness + 1.2),
        inset_rect(width, height, middle, radius=radius, stroke=metal(colour, 172), stroke_width=thickness),
        inset_rect(
            width,
            height,
            middle - thickness / 4,
            radius=radius,
            stroke=fade(CREAM, 0.8, 0.15),
            stroke_width=thickness / 4,
        ),
    )


def lacquer(width, height, tone=TEAL, radius=5):
    """A dark, calm surface with a faint brocade, to lie under text."""
    light = radial(lighter(tone, 0.16), tone, darker(tone, 0.5), y=0.25, radius=0.9)
    surface = textured(inset_rect(width, height, 0.5, light, radius), (50, 3), 0.05)
    return inner_shadow(surface + inset_rect(width, height, 0.5, waves(GOLD, 20, 0.045), radius), 4, 0.7)


def panel(width, height, tone=TEAL, ornament=18):
    """A light panel: lacquer in a fine gold rim, with corner ornaments of that size (0 for none)."""
    hairline = inset_rect(width, height, 5, radius=6, stroke=GOLD, stroke_width=0.5, opacity=0.35)
    trimmings = corners(width, height, corner(ornament), 1) + hairline if ornament else ""
    return lacquer(width, height, tone) + rim(width, height, 5, 1.5) + trimmings


def window(width, height, tone=TEAL):
    """A grand plate: a carved red border 9 wide around a lacquer field, with gilded corners."""
    border = textured(inset_rect(width, height, 1, linear("#7c2416", "#4a140e"), 6), (30, 1.5), 0.25)
    band = place(rect(0, 0, width - 20, 5, fret(GOLD, 5, 0.6)), 10, 2.8)
    side = place(rect(0, 0, height - 20, 5, fret(GOLD, 5, 0.6)), 7.8, 10, rotate=90)
    field = lacquer(width - 16, height - 16, tone, 2) + rim(width - 16, height - 16, 2, 0.9)
    carving = band + place(band, y=height, scale=(1, -1)) + mirrored(side, width / 2)
    edge = rim(width, height, 6, 1.6) + corners(width, height, corner(36), 1.4)
    return border + carving + place(field, 8, 8) + edge


def well(width, height, radius=4, tone=TEAL, edge=BRONZE):
    """A dark hollow for a value, a list, an icon or a text field."""
    floor = inset_rect(width, height, 0.5, linear(darker(tone, 0.7), darker(tone, 0.35)), radius)
    lip = inset_rect(
        width,
        height,
        0.9,
        radius=radius,
        stroke=linear(darker(edge, 0.3), lighter(edge, 0.25)),
        stroke_width=0.9,
    )
    return (
        inner_shadow(floor, 1.5, 0.85)
        + inset_rect(width, height, 0.3, radius=radius, stroke=INK, stroke_width=0.6)
        + lip
    )


def strip(width, height, tone=LACQUER, edge=GOLD):
    """A band between two hairlines that fades out at both ends, for a title or a list row."""
    body = rect(0, 0, width, height, linear(lighter(tone, 0.2), darker(tone, 0.35)))
    lines = rect(0, 0, width, 0.8, edge) + rect(0, height - 0.8, width, 0.8, darker(edge, 0.25))
    ends = linear((0, WHITE, 0), (0.18, WHITE, 1), (0.82, WHITE, 1), (1, WHITE, 0), angle=90)
    return mask(body + lines, rect(0, 0, width, height, ends))


def parchment(width, height, seed=1):
    """A sheet of old paper with worn edges, for brown text."""
    paper = rough(inset_rect(width, height, 2, radial(CREAM, PARCHMENT, radius=0.7), 3), 2, 9, seed)
    aged = inner_shadow(textured(textured(paper, 30, 0.25, seed), 1.2, 0.15), 4, 0.6, WOOD, y=0)
    return outline(aged, 0.5, darker(WOOD, 0.5))


def gloss(width, height, colour, radius=5):
    """A glossy slab of colour: the body of a button or the fill of a bar."""
    body = linear(
        (0, lighter(colour, 0.22), 1),
        (0.48, colour, 1),
        (0.52, darker(colour, 0.2), 1),
        (0.85, darker(colour, 0.22), 1),
        (1, lighter(colour, 0.1), 1),
    )
    shine = rect(1, 0.6, width - 2, height * 0.44, fade(WHITE, 0.26, 0), max(radius - 1, 0))
    return rect(0, 0, width, height, body, radius) + shine


def button_face(width, height, colour=RED, radius=7, scrolls=True):
    """A bevelled button in a gold rim. Its middle is plain, so it can be stretched and captioned."""
    tall = height - 1.5
    body = inner_shadow(gloss(width - 4, tall - 4, colour, radius - 2), 1.6, 0.75, darker(colour, 0.8), y=0)
    curl = line("M4 -7Q0 -6 1.6 -2.6Q3 -1 4.4 -2.4M4 7Q0 6 1.6 2.6Q3 1 4.4 2.4", GOLD, 0.9)
    stud = polygon([(-4.4, 0), (-1.4, -3.6), (1.8, 0), (-1.4, 3.6)], metal())
    ends = mirrored(place(gilded(curl + stud, 0.35), 5, tall / 2, min(1, tall / 32)), width / 2)
    base = rect(0.5, 2, width - 1, height - 2, BLACK, radius, opacity=0.5)
    return base + place(body, 2, 2) + rim(width, tall, radius, 1.7) + (ends if scrolls else "")


def medallion(size, colour=TEAL, emblem="", fill=0.68):
    """A round, gold-ringed button face. The emblem is a symbol and takes `fill` of the diameter."""
    ring = circle(0, 1.6, 48, BLACK, opacity=0.5) + circle(0, 0, 48, INK)
    ring += relief(circle(0, 0, 42, stroke=metal(), stroke_width=8.5), 1.6, 0.9)
    ring += around(circle(0, -42, 1.5, darker(GOLD, 0.55)), 16)
    dome = radial(lighter(colour, 0.4), colour, darker(colour, 0.6), y=0.35, radius=0.65)
    face = inner_shadow(circle(0, 0, 37, dome), 4, 0.7) + ellipse(0, -19, 26, 15, fade(WHITE, 0.3, 0))
    sign = place(emboss(emblem), scale=fill) if emblem else ""
    return place(ring + face + sign, size / 2, size / 2 - size * 0.008, size / 100)


def emboss(symbol):
    """A symbol (100 across, about the origin) finished as an icon: dark outline, highlight and shadow."""
    return shadow(outline(relief(symbol, 2.2, 0.55, 0.4), 3.4), 2, 1, 3, 0.55)


def icon(symbol, size):
    """A finished symbol filling the square from 0, 0 to size, size."""
    return place(emboss(symbol), size / 2, size * 0.49, size / 108)


def centred(symbol, size, x, y):
    """A finished icon about a point."""
    return place(icon(symbol, size), x - size / 2, y - size / 2)
