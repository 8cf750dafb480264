"""What the maps of the world, the zones and the mine war share: they are all seen from above.

These maps are large, so their land and water make do with far fewer effects than those of `kit.landscape`.
"""

import math
import re

from kit.effects import craggy, mottling, textured
from kit.landscape import peak
from kit.paint import halo, linear
from kit.palette import CYAN, EARTH, LEAF, ORANGE, PINK, STRAW, TEAL, WATER, WHITE, darker, lighter, mix
from kit.svg import clip, ellipse, join, lerp, line, path, place, rect, spread
from kit.trees import fir, grove, pine, scatter, tree, willow

_NUMBER = re.compile(r"-?[\d.]+")

BROADLEAF = (tree(), tree(seed=2), tree("#6c9c34", 3), tree("#3c7840", 4), pine())
BLOSSOM = (tree(PINK, 5), tree(PINK, 2), tree(), willow(), tree(LEAF, 3))
AUTUMN = (tree(ORANGE, 6), tree("#c8a030", 2), tree("#b84828", 3), pine())
CONIFERS = (fir(), fir(seed=2), pine(), fir("#38744c", 3))


def land(width, height, colour, seed, regions="", tiled_grain=False):
    """Mottled ground over a whole map. `regions` are washes of other colours.

    With `tiled_grain` its finest grain is a repeated tile, which looks the same and costs far less; the land
    must then be the first thing that the map draws.
    """
    tones = darker(mix(colour, TEAL, 0.25), 0.12), mix(lighter(colour, 0.25), STRAW, 0.35)
    washes = [ellipse(0, 0, 80, 32, halo(tone, 0.7)) for tone in tones]
    painted = rect(0, 0, width, height, colour) + grove(scatter(0, 0, width, height, 150, seed), washes)
    bumpy = craggy(painted + regions, (44, 20), 0.2, seed)
    if tiled_grain:
        return bumpy + mottling(width, height, (2.2, 1.4), 0.18, seed)
    return textured(bumpy, (2.2, 1.4), 0.18, seed)


def open_water(shape, area, seed=1):
    """A river, lake or sea over the path data `shape`, which lies within `area` (x, y, width, height)."""
    # A whole element's opacity costs the renderer a layer of its own: thousands of ripples can't afford it.
    ripples = [
        line("M-5 0Q-2.5 -1.6 0 0T5 0", tone, 0.7, stroke_opacity=0.55)
        for tone in (WHITE, CYAN, darker(WATER))
    ]
    shallows = join(line(shape, lighter(CYAN, 0.2), width, opacity=0.16) for width in (22, 13, 7, 3))
    surface = shallows + grove(scatter(*area, round(area[2] * area[3] / 160), seed), ripples)
    banks = line(shape, darker(EARTH, 0.25), 8, opacity=0.4) + line(shape, lighter(EARTH, 0.25), 5)
    return banks + path(shape, linear(WATER, darker(WATER, 0.25))) + clip(surface, path(shape, WHITE))


def trodden(course, width, colour=EARTH):
    """A plain road, to be roughened along with whatever else lies on the ground."""
    bed = line(course, darker(colour, 0.4), width + 2.5, opacity=0.45) + line(course, colour, width)
    return bed + line(course, lighter(colour, 0.25), width * 0.5, opacity=0.55)


def along(course, steps=9):
    """Points every few units along a course."""
    return [
        (lerp(ax, bx, t), lerp(ay, by, t))
        for (ax, ay), (bx, by) in zip(course, course[1:])
        for t in spread(0, 1, steps)
    ]


def clear_of(*zones):
    """A test for spots that lie outside every zone: a list of points and the reach around each."""

    def is_clear(x, y):
        return all(
            math.hypot(x - px, (y - py) * 1.25) > reach for points, reach in zones for px, py in points
        )

    return is_clear


def network(sites, links=2):
    """The pairs of sites that roads join: a spanning tree, and each site to its nearest neighbours."""
    pairs, reached, rest = set(), [sites[0]], list(sites[1:])
    while rest:
        start, end = min(((a, b) for a in reached for b in rest), key=lambda pair: math.dist(*pair))
        pairs.add(tuple(sorted((start, end))))
        reached.append(end)
        rest.remove(end)
    for site in sites:
        nearest = sorted(sites, key=lambda other: math.dist(site, other))[1 : links + 1]
        pairs.update(tuple(sorted((site, other))) for other in nearest)
    return sorted(pairs)


def tracks(pairs):
    """Path data for gently bent roads between the pairs of sites."""
    data = ""
    for index, ((ax, ay), (bx, by)) in enumerate(pairs):
        bend = 0.12 if index % 2 else -0.12
        bent = (ax + bx) / 2 + (by - ay) * bend, (ay + by) / 2 - (bx - ax) * bend
        data += f"M{ax} {ay}Q{bent[0]:.0f} {bent[1]:.0f} {bx} {by}"
    return data


def track_points(pairs):
    """Points along those roads."""
    return [point for pair in pairs for point in along(pair, 7)]


def range_of_peaks(spots, height, colour, foot, bounded=False):
    """A mountain at each spot, the nearer ones in front. `bounded` textures them only where they stand."""
    ordered = sorted(spots, key=lambda spot: spot[1])
    sizes = [height * (0.7 + index * 37 % 10 / 16) for index in range(len(ordered))]
    peaks = [
        (peak(size * 1.7, size, colour, foot, index), x, y)
        for index, ((x, y), size) in enumerate(zip(ordered, sizes))
    ]
    area = None
    if bounded and peaks:
        corners = [(x + px, y + py) for drawing, x, y in peaks for px, py in _outline(drawing)]
        xs, ys = [x for x, _ in corners], [y for _, y in corners]
        area = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    return craggy(join(place(*each) for each in peaks), (height / 5, height / 4), 0.35, area=area)


def _outline(drawing):
    """The corners of a drawing made of straight-sided shapes, in its own units."""
    data = " ".join(re.findall(r' d="([^"]*)"', drawing))
    numbers = [float(number) for number in _NUMBER.findall(data)]
    return list(zip(numbers[::2], numbers[1::2]))
