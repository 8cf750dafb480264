"""Light, shade and texture. Each takes a drawing and returns it changed; sizes are in the drawing's units.

An effect costs time in proportion to the whole picture, so in a large one apply it to a layer, not to each of
a hundred small things.
"""

from kit.palette import BLACK, INK, YELLOW
import base64
import math
import re

from kit.svg import define, definition, document, element, group, join, lerp, place

_EVERYWHERE = {"filterUnits": "userSpaceOnUse", "x": -4000, "y": -4000, "width": 8000, "height": 8000}
_NEAR_THE_SHAPE = {"x": "-40%", "y": "-40%", "width": "180%", "height": "180%"}


# The noise repeats itself every 256 of its sizes.
_PERIOD = 256
_FILTER_USE = re.compile(r'filter="(url\(#ref[0-9a-f]{12}\))"')
_FILTER_CONTENT = re.compile(r"^<filter[^>]*>(.*)</filter>$", re.DOTALL)
_FINE_NOISE = re.compile(r'<feTurbulence type="fractalNoise" baseFrequency="([0-9.]+) ([0-9.]+)"')


def _effect(steps, region):
    """Files the steps as an effect worked out over the region, and returns its `url(#name)`."""
    return define("filter", steps, color_interpolation_filters="sRGB", **region)


def _steps_of(reference):
    """The steps of the effect filed under the name in `url(#name)`."""
    return _FILTER_CONTENT.match(definition(reference))[1]


def _filtered(drawing, *steps, region=_EVERYWHERE):
    return group(drawing, filter=_effect(steps, region))


def _soft_alpha(radius, x=0, y=0):
    return element("feGaussianBlur", in_="SourceAlpha", stdDeviation=radius) + element("feOffset", dx=x, dy=y)


def _within(area, margin=0):
    """The region of an effect that changes only the area (x, y, width, height) and this much around it."""
    if not area:
        return _EVERYWHERE
    x, y, width, height = area
    wider = {"width": width + 2 * margin, "height": height + 2 * margin}
    return {**_EVERYWHERE, "x": x - margin, "y": y - margin, **wider}


def _coloured(colour, opacity, operator="in"):
    """Colours the result so far ("in") or everything but it ("out")."""
    flood = element("feFlood", flood_color=colour, flood_opacity=opacity)
    return element("feOffset", result="area") + flood + element("feComposite", in2="area", operator=operator)


def _alpha_gain(slope, intercept=0):
    return element("feComponentTransfer", element("feFuncA", type="linear", slope=slope, intercept=intercept))


def _noise(size, octaves, seed):
    sizes = size if isinstance(size, tuple) else (size, size)
    frequency = " ".join(f"{1 / each:.5f}" for each in sizes)
    return element(
        "feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=octaves, seed=seed
    )


_BEHIND_SOURCE = element("feComposite", in_="SourceGraphic")
_ONTO_SOURCE = element("feComposite", in2="SourceGraphic", operator="atop")


def blur(drawing, radius):
    """Out of focus."""
    return _filtered(drawing, element("feGaussianBlur", stdDeviation=radius))


def shadow(drawing, radius=1.2, x=0.4, y=1.2, opacity=0.7):
    """With a drop shadow."""
    return _filtered(drawing, _soft_alpha(radius, x, y), _coloured(BLACK, opacity), _BEHIND_SOURCE)


def glow(drawing, colour=YELLOW, radius=3, strength=1.5):
    """With light spilling around it."""
    return _filtered(
        drawing, _soft_alpha(radius), _alpha_gain(strength), _coloured(colour, 1), _BEHIND_SOURCE
    )


def outline(drawing, width=1, colour=INK):
    """With a line around its silhouette."""
    return _filtered(
        drawing, _soft_alpha(width * 0.7), _alpha_gain(9, -0.3), _coloured(colour, 1), _BEHIND_SOURCE
    )


def solid_outline(drawing, width=1, colour=INK):
    """With a line around its opaque parts only, so that its glows and streaks stay bright."""
    soften = element("feGaussianBlur", stdDeviation=width * 0.7)
    steps = _alpha_gain(12, -11), soften, _alpha_gain(9, -0.3), _coloured(colour, 1), _BEHIND_SOURCE
    return _filtered(drawing, *steps)


def inner_shadow(drawing, radius=3, opacity=0.8, colour=BLACK, x=0, y=1):
    """Sunk into the surface; with a bright colour, glowing inwards from its edge."""
    return _filtered(drawing, _soft_alpha(radius, x, y), _coloured(colour, opacity, "out"), _ONTO_SOURCE)


def relief(drawing, depth=1, light=0.7, dark=0.6):
    """Raised: bright along the top left edges, dark along the bottom right. A large depth rounds it."""
    shade = _soft_alpha(depth * 0.7, -depth * 0.7, -depth) + _coloured("#1c0810", dark, "out")
    shade += element("feComposite", in2="SourceGraphic", operator="atop", result="shaded")
    shine = _soft_alpha(depth * 0.45, depth * 0.5, depth * 0.7) + _coloured("#fff8dc", light, "out")
    shine += element("feComposite", in2="shaded", operator="atop")
    return _filtered(drawing, shade, shine, region=_NEAR_THE_SHAPE)


def textured(drawing, size=4, strength=0.3, seed=1, tile=None):
    """Mottled with light and dark. A pair for `size` gives streaks: (40, 1) is wood grain or brushwork.

    The mottling repeats itself every 256 sizes. Given the (x, y) corner of a tile inside the drawing, it is
    worked out for that tile only and repeated from there, which a large drawing with a fine `size` draws
    faster, looking the same: the size is rounded so that the tile is a whole number of the bake's pixels.
    """
    to_grey = element("feColorMatrix", values="2 0 0 0 -.5 " * 3 + f"0 0 0 0 {strength}")
    overlay = element("feBlend", in2="SourceGraphic", mode="overlay")
    if tile is None:
        return _filtered(drawing, _noise(size, 3, seed), to_grey, overlay, _ONTO_SOURCE)
    periods = [round(each * _PERIOD * 2) / 2 for each in (size if isinstance(size, tuple) else (size, size))]
    frequency = " ".join(f"{_PERIOD / each:.8f}" for each in periods)
    noise = element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=3, seed=seed)
    noise = noise.replace(">", ' x="{}" y="{}" width="{}" height="{}">'.format(*tile, *periods), 1)
    return _filtered(drawing, noise, element("feTile"), to_grey, overlay, _ONTO_SOURCE)


def craggy(drawing, size=20, strength=0.6, seed=1, area=None):
    """Covered in sunlit bumps and shaded hollows, like rock or rough ground. `area` is as for `rough`."""
    sun = element("feDistantLight", azimuth=215, elevation=32)
    height = min(size) if isinstance(size, tuple) else size
    lighting = element("feDiffuseLighting", sun, surfaceScale=height / 2.2)
    overlay = element("feBlend", in2="SourceGraphic", mode="overlay")
    soften = element("feGaussianBlur", stdDeviation=0.35)
    steps = _noise(size, 4, seed), lighting, soften, _alpha_gain(strength), overlay, _ONTO_SOURCE
    return _filtered(drawing, *steps, region=_within(area, 2))


def rough(drawing, amount=3, size=8, seed=1, area=None):
    """With wandering edges, as if torn or brushed by hand.

    Its cost is in proportion to the area it spans: `area` (x, y, width, height) confines it to the part of
    the picture that the drawing covers. The noise is the same wherever it is worked out, so several roughened
    parts of one layer match where they meet.
    """
    displace = element(
        "feDisplacementMap", in_="SourceGraphic", scale=amount, xChannelSelector="R", yChannelSelector="G"
    )
    return _filtered(drawing, _noise(size, 3, seed), displace, region=_within(area, amount))


def patches(drawing, size=40, cover=0.5, sharpness=5, seed=1):
    """Only irregular patches of the drawing, about `cover` of it: moss, mist, clouds, worn ground."""
    threshold = _alpha_gain(sharpness, 0.5 - sharpness * lerp(0.72, 0.28, cover))
    keep = element("feComposite", in_="SourceGraphic", operator="in")
    return _filtered(drawing, _noise(size, 4, seed), threshold, keep)


def mottling(width, height, size=4, strength=0.3, seed=1, tile=200):
    """What `textured` lays over an opaque layer that fills the rectangle from the origin, drawn on top of it.

    Its noise is worked out once on a tile and repeated, which no eye finds in a fine grain, so it costs a
    small part of what `textured` does on a large picture.
    """
    to_grey = element("feColorMatrix", values="2 0 0 0 -.5 " * 3 + "0 0 0 0 1")
    region = {"x": 0, "y": 0, "width": tile, "height": tile}
    steps = _noise(size, 3, seed), to_grey
    grey = _effect(steps, {**_EVERYWHERE, **region})
    noise = element("rect", width=tile, height=tile, filter=grey)
    fill = define("pattern", noise, patternUnits="userSpaceOnUse", **region)
    overlay = {"fill_opacity": strength, "style": "mix-blend-mode:overlay"}
    return element("rect", width=width, height=height, fill=fill, **overlay)


def tinted(drawing, colour, amount=0.5):
    """Washed with a colour: haze for distance, or with amount 1 a silhouette."""
    return _filtered(drawing, element("feFlood", flood_color=colour, flood_opacity=amount), _ONTO_SOURCE)


def toned(drawing, brightness=1, saturation=1):
    """Brighter or darker, richer or greyer."""
    scale = join(element(f"feFunc{channel}", type="linear", slope=brightness) for channel in "RGB")
    saturate = element("feColorMatrix", type="saturate", values=saturation)
    return _filtered(drawing, saturate, element("feComponentTransfer", scale))


def confined(drawing):
    """The same drawing, with each effect worked out only near the shape that it changes.

    An effect otherwise spans the whole picture: a hundred small things with effects on a large map each pay
    for all of it. Near means within 40% of the shape's size, so only a small shape's own effects fit. Effects
    already given a region of their own keep it.
    """
    return _refiltered(drawing, lambda steps: steps, **_NEAR_THE_SHAPE)


def _refiltered(drawing, change, **region):
    """The drawing with the steps of each effect not yet confined changed, and worked out over `region`."""

    def changed(use):
        filtered = definition(use[1])
        if 'width="8000"' not in filtered[: filtered.index(">")]:
            return use[0]
        return f'filter="{_effect(change(_steps_of(use[1])), region)}"'

    return _FILTER_USE.sub(changed, drawing)


def within(drawing, x, y, width, height):
    """The same drawing, with each effect worked out only inside the rectangle: for a layer as wide as the
    picture whose shapes keep to a part of it."""
    return _refiltered(drawing, lambda steps: steps, **_within((x, y, width, height)))


def repeated(drawing, x, y, width, height, largest=600):
    """As `within`, with each fine noise worked out on one tile and repeated, which looks the same.

    Noise repeats by itself every 256 of its cells; a noise whose repeat is at most `largest` units both ways
    is made to repeat after whole units, so that its tiles meet without a seam at any whole scale.
    """

    def tiled(steps):
        match = _FINE_NOISE.search(steps)
        periods = [round(_PERIOD / float(frequency)) for frequency in match.groups()] if match else []
        if not periods or max(periods) > largest:
            return steps
        frequency = " ".join(f"{_PERIOD / period:.6f}" for period in periods)
        tile = element("feTile")
        noise = _FINE_NOISE.sub(f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}"', steps)
        tile_area = f'x="{x}" y="{y}" width="{periods[0]}" height="{periods[1]}"'
        noise = noise.replace("<feTurbulence ", f"<feTurbulence {tile_area} ", 1)
        start = noise.index("</feTurbulence>") + len("</feTurbulence>")
        return noise[:start] + tile + noise[start:]

    return _refiltered(drawing, tiled, **_within((x, y, width, height)))


def confined_near(drawing, spots, reach, size=60, margin=0, inner=0):
    """The same drawing, with its effects worked out only within `reach` of the spots.

    For a sparse layer as wide as the picture, such as roads, whose effects otherwise pay for all its bounding
    box. The spots lie along its shapes, closer together than `reach`, in the drawing's own units, which its
    effects share: an effect moved or scaled within it would miss its areas. Those are columns `size` wide,
    cut to the spans near the spots, and each is drawn as a picture of its own (see `apart`), `margin` wider
    on all sides, as far as an effect takes what lies beyond it (half a roughness' amount). Effects within the
    outermost one are worked out `inner` beyond the area, as far as an outer effect takes from them.
    """

    def one_area(x, y, width, height):
        exact, grown = _within((x, y, width, height)), _within((x, y, width, height), inner)

        def confine(use, region=grown):
            return f'filter="{_effect(_steps_of(use[1]), region)}"'

        if _is_one_effect(drawing):
            outer = _FILTER_USE.match(drawing, 3)
            inside = drawing[:3] + confine(outer, exact) + _FILTER_USE.sub(confine, drawing[outer.end() :])
        else:
            inside = _filtered(_FILTER_USE.sub(confine, drawing), element("feOffset"), region=exact)
        return apart(inside, x - margin, y - margin, width + 2 * margin, height + 2 * margin)

    return join(one_area(*area) for area in _areas_near(spots, reach, size))


def _areas_near(spots, reach, size):
    """Rectangles that do not overlap and hold everything within `reach` of the spots: cut from columns."""
    spans = {}
    for x, y in spots:
        for column in range(math.floor((x - reach) / size), math.floor((x + reach) / size) + 1):
            spans.setdefault(column, []).append((math.floor(y - reach), math.ceil(y + reach)))
    areas = []
    for column, near in sorted(spans.items()):
        near.sort()
        top, bottom = near[0]
        for start, end in near[1:]:
            if start > bottom:
                areas.append((column * size, top, size, bottom - top))
                top = start
            bottom = max(bottom, end)
        areas.append((column * size, top, size, bottom - top))
    return areas


def apart(drawing, x, y, width, height, pixels_per_unit=2):
    """The drawing as a picture of its own of the area, which it shows alone, at the resolution of the bake.

    An effect pays for the whole picture that it is in, however small its region: in a picture of its own, it
    pays only for the area. A lower resolution, for what has no sharp edges, pays less still.
    """
    picture = document(width, height, place(drawing, -x, -y))
    size = f'<svg width="{width * pixels_per_unit}" height="{height * pixels_per_unit}" '
    data = base64.b64encode(picture.replace("<svg ", size, 1).encode()).decode()
    return element("image", x=x, y=y, width=width, height=height, href=f"data:image/svg+xml;base64,{data}")


def _is_one_effect(drawing):
    """Whether the drawing is a single group with an effect, which keeps what it draws within its region."""
    if not drawing.startswith("<g ") or not _FILTER_USE.match(drawing, 3):
        return False
    depth = 0
    for tag in re.finditer(r"<(/?)g[ >]", drawing):
        depth += -1 if tag[1] else 1
        if depth == 0:
            return tag.end() == len(drawing)
    return False
