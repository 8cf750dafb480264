"""The backdrop of the screens, the plates of windows and tips, and the guide's bubbles."""

from kit import signs
from kit.busts import FAIR, Look, bust
from kit.effects import inner_shadow, outline, shadow, textured
from kit.landscape import mountains
from kit.ornaments import cloud_scroll, corner, corners, crest, divider, fret, gem, gilded, sunburst, vignette
from kit.paint import fade, linear, metal, radial, tube, waves
from kit.palette import BRONZE, CREAM, CRIMSON, GOLD, INK, JADE, TEAL, WHITE, WOOD, YELLOW, darker, lighter
from kit.panels import icon, inset_rect, medallion, panel, parchment, rim, strip, well, window
from kit.picture import picture
from kit.svg import circle, clip, group, join, line, mask, mirrored, path, place, rect

ADVISER = Look(
    "gown",
    "#1f8a80",
    GOLD,
    "tiara",
    "updo",
    skin=FAIR,
    jaw="fine",
    mood="kind",
    marks=("earrings", "jewel"),
    female=True,
)


def _backdrop(width, height):
    """Night-teal silk with a faint landscape in gold thread."""
    silk = rect(0, 0, width, height, radial("#1d4146", "#112a30", "#08141a", y=0.4, radius=0.75))
    ranges = mountains(width, height - 10, 130, "#24505a", "#0e242a", 5) + mountains(
        width, height + 20, 90, "#12303a", "#08141a", 8
    )
    spots = (90, 70, 2), (470, 56, 2.4), (300, 120, 1.5), (520, 170, 1.4), (50, 190, 1.3)
    clouds = join(place(cloud_scroll(GOLD, 0.7), x, y, size, flip=x > width / 2) for x, y, size in spots)
    brocade = mask(rect(0, 0, width, height, waves(GOLD, 30, 0.07)), rect(0, 0, width, height, fade(WHITE)))
    return textured(
        silk + brocade + group(ranges, opacity=0.55) + group(clouds, opacity=0.09), 1.5, 0.1
    ) + vignette(width, height, 0.5)


def _border(length, breadth):
    """A carved beam that fills the band beside the stage; its gilded edge is at the bottom."""
    wood = textured(rect(0, 0, length, breadth, linear("#1c0a08", "#4a1610")), (40, 1.5), 0.25)
    carving = rect(0, 0, length, breadth - 12, waves(GOLD, 16, 0.16)) + place(
        rect(0, 0, length, 7, fret(GOLD, 7, 0.55)), y=breadth - 11
    )
    return (
        wood
        + carving
        + rect(0, breadth - 3, length, 3, INK)
        + rect(0, breadth - 2.6, length, 2, metal(angle=180))
    )


def _surroundings():
    yield picture("image/dialog/dialogBg.jpg", 570, 360, _backdrop(570, 360))
    top = _border(568, 20)
    yield picture("image/ipad/bar_top.png", 568, 20, top)
    yield picture("image/ipad/bar_bottom.png", 568, 20, place(top, y=20, scale=(1, -1)))
    left = place(_border(360, 44) + place(crest(90), 180, 19), y=360, rotate=-90)
    yield picture("image/android/left.png", 44, 360, left)
    yield picture("image/android/right.png", 44, 360, place(left, 44, flip=True))


def _title_bar(colour):
    """A plaque, 136 by 32, that stretches between x = 18 and 118."""
    shape = "M14 1.5H122Q124 9.5 131 15.5Q124 21.5 122 29.5H14Q12 21.5 5 15.5Q12 9.5 14 1.5Z"
    body = inner_shadow(path(shape, linear(lighter(colour, 0.15), darker(colour, 0.45))), 1.6, 0.7)
    finial = gilded(line("M14 8Q9 7 11 4M14 23Q9 24 11 27", GOLD, 1) + circle(6, 15.5, 4.2, metal())) + gem(
        6, 15.5, 2.3, JADE
    )
    return body + line(shape, INK, 2.8) + line(shape, metal(angle=180), 1.5) + mirrored(finial, 68)


def _web_frame(width, height):
    header = place(strip(width - 80, 22, CRIMSON), 40, 13) + place(crest(110), width / 2, 25)
    return rect(0, 0, width, height, INK) + window(width, height) + header + place(well(445, 255, 1), 10, 40)


def _watermark(width, height):
    """Far mountains and clouds, too faint to trouble the text above them. It fades out at both ends."""
    ranges = mountains(width, height - 6, height - 14, "#4c8890", "#16343a", 11) + mountains(
        width, height + 8, height * 0.6, "#2c5c66", "#0c2026", 4
    )
    clouds = place(cloud_scroll(GOLD, 0.8), width * 0.2, 16, 1.1) + place(
        cloud_scroll(GOLD, 0.8), width * 0.8, 20, 1.3, flip=True
    )
    ends = linear((0, WHITE, 0), (0.14, WHITE, 1), (0.86, WHITE, 1), (1, WHITE, 0), angle=90)
    return mask(group(ranges, opacity=0.26) + group(clouds, opacity=0.13), rect(0, 0, width, height, ends))


def _dialog_plate(width, height):
    """The message lies over a landscape, and the buttons on a ledge below it."""
    ledge = rect(10, 121, width - 20, height - 131, fade(darker(TEAL, 0.75), 0.8, 0.4))
    rule = place(divider(width - 30), width / 2, 121, opacity=0.7)
    view = clip(place(_watermark(width - 20, 62), 10, 60) + ledge, inset_rect(width, height, 10))
    return window(width, height) + view + rule + corners(width, height, corner(36), 1.4)


def _plates():
    yield picture("image/components/windowBg.png", 360, 176, _dialog_plate(360, 176))
    yield picture("image/components/watermark.png", 400, 76, _watermark(400, 76))
    yield picture("image/dialog/baseplate_small.png", 440, 250, window(440, 250))
    yield picture("image/dialog/panelBg.png", 360, 180, window(360, 180))
    yield picture("image/dialog/webpop.jpg", 464, 304, _web_frame(464, 304))
    yield picture("image/components/bar.png", 136, 32, _title_bar(CRIMSON))
    yield picture("image/components/bar2.png", 136, 32, _title_bar(darker(CRIMSON, 0.25)))
    yield picture(
        "image/components/contentBg.png",
        19,
        19,
        inset_rect(19, 19, 0.5, "#08161b", 5, opacity=0.86),
        rim(19, 19, 5, 0.9, BRONZE),
    )
    yield picture(
        "image/components/silverBg.png",
        111,
        31,
        inset_rect(111, 31, 0.5, "#0e2a24", 6, opacity=0.92),
        rim(111, 31, 6, 1.2),
        corners(111, 31, corner(12), 1),
    )
    yield picture("image/components/error.png", 44, 44, medallion(44, CRIMSON, signs.exclamation(), 0.6))


def _roller(length, thickness, colour=CRIMSON):
    """The horizontal rod of a scroll."""
    knob = rect(0.5, thickness * 0.08, thickness, thickness * 0.84, tube(GOLD, 180), thickness * 0.4)
    rod = rect(thickness * 0.8, 0.6, length - thickness * 1.6, thickness - 1.2, tube(colour, 180), 2)
    collar = rect(thickness * 1.3, 0.6, 1.5, thickness - 1.2, tube(GOLD, 180))
    return outline(mirrored(knob, length / 2) + rod + mirrored(collar, length / 2), 0.5)


def _tips():
    silk = rect(0, 0, 320, 10, linear("#0c2026", "#17393f", "#0c2026", angle=90))
    yield picture(
        "image/components/popup/c.png",
        320,
        10,
        silk,
        mirrored(rect(0, 0, 5, 10, CRIMSON) + rect(5, 0, 1, 10, GOLD), 160),
    )
    # The cloth runs on under each rod, so that nothing shows between them.
    for name, hem in (("t", 6), ("b", 0)):
        yield picture(
            f"image/components/popup/{name}.png", 344, 12, rect(12, hem, 320, 6, INK), _roller(344, 12)
        )
    yield picture("image/mineWars/tipBg.png", 200, 28, strip(200, 28, TEAL))
    # The gear card opens with its left edge 20 in from the screen's; as wide as this, it stands centred.
    yield picture(
        "image/gear/pic.png", 440, 104, panel(440, 104, ornament=14), place(well(86, 86, 2, edge=GOLD), 8, 8)
    )


def _adviser_bubble(width, height):
    """The adviser in a moon window, beside a plate for three lines of text that start at 130, 55.

    The plate ends 120 down, so that over the city it stays clear of the labels below it.
    """
    plate = place(shadow(panel(width - 92, 76, ornament=14), 1.5), 90, 44)
    moon = circle(0, 0, 55, radial("#ffe8b8", "#e89a58", "#8a2c28", y=0.35, radius=0.7))
    ring = gilded(
        circle(0, 0, 56, stroke=INK, stroke_width=6) + circle(0, 0, 56, stroke=metal(), stroke_width=4), 0.8
    )
    figure = clip(place(bust(ADVISER, -4), 0, -88, 1.42), circle(0, 0, 54) + rect(-54, -95, 108, 95))
    inset = moon + clip(sunburst(80, CREAM, 14, 0.5), moon) + ring + figure + place(crest(74), 0, 53)
    next_mark = place(icon(signs.triangle(YELLOW), 11), width - 27, 101)
    return plate + place(inset, 62, 92) + next_mark


def _story_scroll(width, height):
    """An open scroll for black text that starts at 50, 35."""
    paper = place(parchment(width - 36, height - 24), 18, 12)
    rules = join(place(rect(0, 0, width - 70, 6, fret(WOOD, 6, 0.6)), 35, y) for y in (19, height - 25))
    return shadow(paper + rules + mirrored(place(_roller(height - 4, 17), 27, 1, rotate=90), width / 2), 1.5)


def pictures():
    """Everything that other things are shown on."""
    yield from _surroundings()
    yield from _plates()
    yield from _tips()
    yield picture("image/newbie/u4_original.png", 358, 156, _adviser_bubble(358, 156))
    yield picture("image/newbie/u3_original.png", 435, 150, _story_scroll(435, 150))
