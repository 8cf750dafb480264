"""Effects worked out over chosen areas only, for large layers whose shape covers little of the picture.

An effect costs time for every pixel of its area, whatever lies there: a road or river that winds across
a picture pays for all of it under one effect. Noise is fixed to the drawing's units, so the same layer
worked out strip by strip gives the same picture for a fraction of the time.
"""

import math
import re

from kit import noise
from kit.effects import _FILTER_USE, _effect, _steps_of, _within
from kit.svg import curve_point, define, definition, element, join

_NOISE = re.compile(r'<feTurbulence([^>]*)baseFrequency="([^"]*)"([^>]*)>')


def _attributes(use):
    """The attributes of the filter in `url(#name)` but its name, as keywords for `define`."""
    opening = re.match(r"<filter[^>]*>", definition(use))[0]
    found = dict(re.findall(r' ([\w-]+)="([^"]*)"', opening))
    del found["id"]
    return {name.replace("-", "_"): value for name, value in found.items()}


def within(drawing, boxes, margin=0, bounds=None):
    """The drawing once for each box (x, y, width, height), with its effects worked out there only.

    The drawing is an effect's result, and is not moved inside. Its own effect stops at the edge of each box,
    so boxes that meet edge to edge give the picture that the effect gives over all of them. The effects
    inside it reach `margin` further, for what their blurs and displacements take from nearby, but not past
    `bounds` (x, y, width, height), where the picture ends.
    """
    if not _FILTER_USE.match(drawing, len("<g ")):
        raise ValueError("within() takes the result of an effect")

    def one(box):
        x, y, width, height = box
        left, top, right, bottom = x - margin, y - margin, x + width + margin, y + height + margin
        if bounds:
            left, top = max(left, bounds[0]), max(top, bounds[1])
            right, bottom = min(right, bounds[0] + bounds[2]), min(bottom, bounds[1] + bounds[3])
        wider = left, top, right - left, bottom - top

        def confine(use):
            outermost = use.start() == len("<g ")
            return f'filter="{_effect(_steps_of(use[1]), _within(box if outermost else wider))}"'

        return _FILTER_USE.sub(confine, drawing)

    return join(one(box) for box in boxes)


def _points(data):
    """Spots close along path data made of absolute M, L and C and relative m and l commands."""
    spots, here = [], (0, 0)
    for command, text in re.findall(r"([MLCZmlz])([^MLCZmlz]*)", data):
        numbers = [float(number) for number in re.findall(r"-?[\d.]+(?:e-?\d+)?", text)]
        pairs = list(zip(numbers[::2], numbers[1::2]))
        if command in "Mm" and spots:
            spots.append(None)
        if command in "ML":
            for pair in pairs:
                spots.append(pair)
                here = pair
        elif command in "ml":
            for dx, dy in pairs:
                here = here[0] + dx, here[1] + dy
                spots.append(here)
        elif command == "C":
            for index in range(0, len(pairs) - 2, 3):
                (ax, ay), (bx, by), (cx, cy) = pairs[index : index + 3]
                (sx, sy), here = here, (cx, cy)
                for step in range(1, 17):
                    spots.append(curve_point((sx, sy), (ax, ay), (bx, by), (cx, cy), amount=step / 16))
    return spots


def cover(data, reach, size=40, bounds=None, filled=False):
    """Boxes that meet edge to edge and hold all within `reach` of the path data, in rows `size` high.

    Each row is split into squares `size` across, and the squares near the path are joined into runs, or
    into one run from the first to the last where the path is the outline of a convex shape to be `filled`;
    `bounds` (x, y, width, height) leaves out what lies beyond it.
    """
    return cover_all([(data, reach, filled)], size, bounds)


def cover_all(shapes, size=40, bounds=None):
    """As `cover`, for several (path data, reach, filled) shapes at once."""
    cells = set()
    for data, reach, filled in shapes:
        cells |= _cells(data, reach, size, filled)
    left, top, width, height = bounds or (-math.inf, -math.inf, math.inf, math.inf)
    boxes = []
    for column, row in sorted(cells, key=lambda cell: (cell[1], cell[0])):
        if boxes and boxes[-1][1] == row and boxes[-1][2] == column:
            boxes[-1][2] = column + 1
        else:
            boxes.append([column, row, column + 1])
    found = []
    for start, row, end in boxes:
        x0, x1 = max(start * size, left), min(end * size, left + width)
        y0, y1 = max(row * size, top), min(row * size + size, top + height)
        if x0 < x1 and y0 < y1:
            found.append((x0, y0, x1 - x0, y1 - y0))
    return found


def _cells(data, reach, size, filled):
    """The (column, row) squares `size` across within `reach` of the path data, filled in row by row."""
    spots, cells = _points(data), set()
    for start, end in zip(spots, spots[1:]):
        if start and end:
            count = max(1, math.ceil(math.dist(start, end) / (size / 4)))
            for step in range(count + 1):
                x = start[0] + (end[0] - start[0]) * step / count
                y = start[1] + (end[1] - start[1]) * step / count
                cells.update(
                    (column, row)
                    for column in range(math.floor((x - reach) / size), math.floor((x + reach) / size) + 1)
                    for row in range(math.floor((y - reach) / size), math.floor((y + reach) / size) + 1)
                )
    if filled:
        rows = {}
        for column, row in cells:
            rows.setdefault(row, []).append(column)
        cells = {
            (column, row) for row, columns in rows.items() for column in range(min(columns), max(columns) + 1)
        }
    return cells


def tiled_grain(drawing, corner=(0, 0), finest=6, tile=256):
    """The drawing with each noise finer than `finest` worked out on one square and repeated.

    The square is `tile` across from `corner`, or from the corner of an effect's area where that is given in
    units and lies further in; effects over a smaller area are left as they are. Where grain is a few units
    across, neither the repeat nor the seams between squares show.
    """

    def tile_it(use):
        steps = _steps_of(use[1])
        noise = _NOISE.search(steps)
        if not noise or any(1 / float(each) > finest for each in noise[2].split()):
            return use[0]
        region = _attributes(use[1])
        x, y = corner
        if region.get("filterUnits") == "userSpaceOnUse":
            if min(float(region["width"]), float(region["height"])) < tile:
                return use[0]  # already small
            x, y = max(x, float(region["x"])), max(y, float(region["y"]))
        square = f' x="{x:g}" y="{y:g}" width="{tile}" height="{tile}"></feTurbulence>'
        repeat = '<feTile x="-4000" y="-4000" width="8000" height="8000"></feTile>'
        rest = steps[noise.end() + len("</feTurbulence>") :]
        steps = steps[: noise.start()] + noise[0][:-1] + square + repeat + rest
        return f'filter="{define("filter", steps, **region)}"'

    return _FILTER_USE.sub(tile_it, drawing)


_DISPLACED = re.compile(r"^<feTurbulence[^>]*></feTurbulence><feDisplacementMap[^>]*></feDisplacementMap>$")
_STILL = element("feOffset", in_="SourceGraphic")


def steady(drawing):
    """The drawing without the wandering edges that `rough` gave it, for the inside of a large shape, where
    a displacement moves only smooth colour."""
    still = f'filter="{define("filter", _STILL)}"'  # an effect that changes nothing, for `within`
    return _FILTER_USE.sub(lambda use: still if _DISPLACED.match(_steps_of(use[1])) else use[0], drawing)


_PATCHES = re.compile(
    r'^<feTurbulence type="fractalNoise" baseFrequency="([^"]*)" numOctaves="(\d+)" seed="([^"]*)">'
    r"</feTurbulence>(<feComponentTransfer><feFuncA [^>]*></feFuncA></feComponentTransfer>"
    r'<feComposite in="SourceGraphic" operator="in"></feComposite>)$'
)
_ALPHA_FROM_GREY = '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0"></feColorMatrix>'


def sampled_patches(drawing, box, broadest=2.4):
    """The drawing with the noise of its `patches` taken from samples over the box (x, y, width, height).

    Only noise whose finest detail is at least `broadest` units across is sampled, three times to each such
    detail, and the renderer stretches the samples over the box; the patches end at the box's edge.
    """
    x, y, width, height = box

    def sample(use):
        found = _PATCHES.match(_steps_of(use[1]))
        if not found:
            return use[0]
        frequencies = [float(each) for each in found[1].split()]
        octaves = int(found[2])
        finest = [1 / frequency / 2 ** (octaves - 1) for frequency in frequencies]
        if min(finest) < broadest:
            return use[0]
        steps = [each / 3 for each in finest]
        url = noise.image(frequencies * (2 // len(frequencies)), octaves, float(found[3]), box, steps)
        samples = element(
            "feImage", href=url, x=x, y=y, width=width, height=height, preserveAspectRatio="none"
        )
        return f'filter="{define("filter", samples, _ALPHA_FROM_GREY, found[4], **_attributes(use[1]))}"'

    return _FILTER_USE.sub(sample, drawing)
