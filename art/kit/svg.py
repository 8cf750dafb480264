"""Shapes and their arrangement. A drawing is a string of SVG, so drawings are joined with `+`.

Every shape takes a fill (a colour or a paint) and any SVG attributes as keywords: `stroke_width=2`.
"""

import hashlib
import math
import re

_REFERENCE = re.compile(r"#(ref[0-9a-f]{12})")
_definitions = {}


def join(*drawings):
    """One drawing from several, back to front. Lists and generators are flattened."""
    return "".join(each if isinstance(each, str) else join(*each) for each in drawings)


def element(tag, *children, **attributes):
    """Any SVG element. Underscores in attribute names become hyphens, and None leaves an attribute out."""
    written = "".join(
        f' {name.strip("_").replace("_", "-")}="{round(value, 4) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{join(*children)}</{tag}>"


def define(tag, *children, **attributes):
    """Files a gradient, filter or the like under a name made from its content, and returns `url(#name)`."""
    content = join(*children)
    name = "ref" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def definition(reference):
    """What `define` filed under the name in `url(#name)`: its tag, attributes and content, as SVG."""
    return _definitions[_REFERENCE.search(reference)[1]]


def reusable(*drawings):
    """The same drawing as a short reference, for things that are placed hundreds of times."""
    return element("use", href=define("g", *drawings)[len("url(") : -1])


def document(width, height, drawing):
    """A complete SVG file of the drawing and the definitions that it refers to."""
    needed, unread = {}, [drawing]
    while unread:
        for name in _REFERENCE.findall(unread.pop()):
            if name not in needed:
                needed[name] = _definitions[name]
                unread.append(needed[name])
    return element(
        "svg",
        element("defs", needed.values()),
        drawing,
        xmlns="http://www.w3.org/2000/svg",
        viewBox=f"0 0 {width} {height}",
        stroke_linejoin="round",
        stroke_linecap="round",
    )


def group(*drawings, **attributes):
    """Drawings that share attributes, such as `opacity` or `stroke`."""
    return element("g", *drawings, **attributes)


def place(drawing, x=0, y=0, scale=1, rotate=0, flip=False, opacity=None):
    """Moves the drawing's origin to x, y. `scale` is a number or a pair, `rotate` is clockwise degrees."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    across = -across if flip else across
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({across:.4f} {down:.4f})"
    return group(drawing, transform=transform, opacity=opacity)


def mirrored(drawing, axis=0):
    """The drawing and its mirror image about the vertical line x = axis."""
    return join(drawing, place(drawing, 2 * axis, flip=True))


def around(drawing, count, start=0):
    """Copies of the drawing turned evenly about the origin."""
    return join(place(drawing, rotate=start + 360 * step / count) for step in range(count))


def clip(drawing, shape):
    """The part of the drawing inside the shape, which is one or more plain shapes (no groups)."""
    return group(drawing, clip_path=define("clipPath", shape))


def mask(drawing, stencil):
    """The drawing, as opaque as the stencil is white."""
    region = {"maskUnits": "userSpaceOnUse", "x": -4000, "y": -4000, "width": 8000, "height": 8000}
    return group(drawing, mask=define("mask", stencil, **region))


def rect(x, y, width, height, fill="none", radius=0, **style):
    """A rectangle from its top-left corner."""
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **style)


def circle(x, y, radius, fill="none", **style):
    """A circle about its centre."""
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill="none", **style):
    """An ellipse about its centre."""
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(data, fill="none", **style):
    """A filled shape from SVG path data."""
    return element("path", d=data, fill=fill, **style)


def polygon(points, fill="none", **style):
    """A filled shape through the (x, y) points."""
    return path(straight(points) + "Z", fill, **style)


def line(course, colour, width=1, **style):
    """A stroke along path data or a list of points. A dead straight one takes a colour, not a gradient."""
    data = course if isinstance(course, str) else straight(course)
    return path(data, stroke=colour, stroke_width=width, **style)


def straight(points):
    """Path data that joins the points with straight lines."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def smooth(points, closed=False):
    """Path data for a flowing curve through the points."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    data = straight(points[:1])
    for (ax, ay), (bx, by), (cx, cy), (dx, dy) in zip(padded, padded[1:], padded[2:], padded[3:]):
        data += f"C{bx + (cx - ax) / 6:.2f} {by + (cy - ay) / 6:.2f} "
        data += f"{cx - (dx - bx) / 6:.2f} {cy - (dy - by) / 6:.2f} {cx:.2f} {cy:.2f}"
    return data + ("Z" if closed else "")


def symmetric(half):
    """Closed path data from the right half of a shape that is symmetric about x = 0.

    The half starts and ends on the axis and uses only the absolute commands M, L, Q and C.
    """
    steps = []
    for command, text in re.findall(r"([MLQC])([^MLQC]*)", half):
        numbers = [float(number) for number in re.findall(r"-?[\d.]+", text)]
        steps.append((command, list(zip(numbers[::2], numbers[1::2]))))
    back = ""
    for (_, before), (command, points) in zip(steps, steps[1:]):
        returning = [*reversed(points[:-1]), before[-1]]
        back = command + " ".join(f"{-x:g} {y:g}" for x, y in returning) + back
    return half + back + "Z"


def polar(radius, degrees):
    """The point at this distance from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(tips, outer, inner):
    """The points of a star about the origin, one tip up. With equal radii it is a regular polygon."""
    return [polar(inner if step % 2 else outer, 180 * step / tips) for step in range(2 * tips)]


def lerp(start, end, amount):
    """The value that lies `amount` (0 to 1) of the way from start to end."""
    return start + (end - start) * amount


def spread(start, end, count):
    """`count` evenly spaced values, both ends included."""
    return [lerp(start, end, step / (count - 1) if count > 1 else 0.5) for step in range(count)]


_LONE_OPACITY = re.compile(r'<(path|rect|circle|ellipse)( [^>]*?) opacity="([^"]*)"([^>]*)>')


def unlayered(drawing):
    """The same drawing, with the opacity of each shape that only fills or only strokes moved onto that paint.

    The renderer gives an element with an opacity a layer of its own as large as the whole picture, while a
    paint's opacity costs nothing; a map with hundreds of such shapes draws seconds faster without. What the
    drawing refers to, such as the things that `reusable` files, changes with it.
    """
    renamed = {}

    def moved(shape):
        tag, before, opacity, after = shape.groups()
        attributes = before + after
        if re.search(r" (filter|mask|clip-path|fill-opacity|stroke-opacity)=", attributes):
            return shape[0]
        fills = ' fill="none"' not in attributes
        strokes = re.search(r' stroke="(?!none")', attributes) is not None
        if fills == strokes:
            return shape[0]
        return f'<{tag}{before} {"fill" if fills else "stroke"}-opacity="{opacity}"{after}>'

    def rename(name):
        if name not in renamed:
            renamed[name] = name
            content = _definitions[name]
            changed = light(content)
            if changed != content:
                new = "ref" + hashlib.sha1(changed.encode()).hexdigest()[:12]
                _definitions[new] = changed.replace(f'id="{name}"', f'id="{new}"', 1)
                renamed[name] = new
        return renamed[name]

    def light(text):
        return _REFERENCE.sub(lambda reference: "#" + rename(reference[1]), _LONE_OPACITY.sub(moved, text))

    return light(drawing)


def curve_point(*handles, amount):
    """The point that lies `amount` (0 to 1) of the way along the Bezier curve with these control points."""
    while len(handles) > 1:
        handles = [tuple(lerp(a, b, amount) for a, b in zip(*pair)) for pair in zip(handles, handles[1:])]
    return handles[0]


def on_smooth(points, count=16):
    """Points along the curve that `smooth` draws through the points (open), `count` from each to the next."""
    padded = [points[0], *points, points[-1]]
    spots = []
    for (ax, ay), (bx, by), (cx, cy), (dx, dy) in zip(padded, padded[1:], padded[2:], padded[3:]):
        handles = (bx + (cx - ax) / 6, by + (cy - ay) / 6), (cx - (dx - bx) / 6, cy - (dy - by) / 6)
        spots += [curve_point((bx, by), *handles, (cx, cy), amount=amount) for amount in spread(0, 1, count)]
    return spots
