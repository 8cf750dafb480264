"""Curved, tiled roofs with upturned eaves, in the three-quarter view of kit.iso."""

from dataclasses import dataclass

from kit.iso import at, beam, facet, on_front, project
from kit.paint import ball, linear, lit
from kit.palette import GOLD, SLATE, darker, lighter
from kit.svg import circle, join, lerp, line, mirrored, path, place, rect, spread, straight

TILE_WIDTH = 2.3


@dataclass(frozen=True)
class _Slope:
    """One of a roof's four faces, `turns` quarter turns from the front towards the side."""

    turns: int
    eave: tuple
    top: tuple
    height: float
    lift: float

    def point(self, across, up):
        """The model point at `across` (-1 to 1) along the eave and `up` (0 to 1) towards the ridge."""
        along = across * lerp(self.eave[0], self.top[0], up)
        out = lerp(self.eave[1], self.top[1], up)
        z = self.height * (0.45 * up + 0.55 * up * up) + self.lift * abs(across) ** 3.5 * (1 - up) ** 2
        return *((along, out), (out, -along), (-along, -out), (-out, along))[self.turns], z

    def course(self, up):
        """The points along one row of tiles."""
        return [self.point(across, up) for across in spread(-1, 1, 15)]

    def hip(self, across):
        """The points up the left (-1) or right (1) edge."""
        return [self.point(across, up) for up in spread(0, 1, 7)]

    def rib(self, along):
        """The points up the file of tiles that starts `along` from the middle of the eave."""
        reach = min(1, (self.eave[0] - abs(along)) / (self.eave[0] - self.top[0]))
        ups = spread(0, reach * 0.999, 5)
        return [self.point(along / lerp(self.eave[0], self.top[0], up), up) for up in ups]


def roof(width, depth, height, colour=SLATE, trim=None, top=None):
    """A hipped roof whose eaves lie at z = 0. With `top`, (width, depth), it is a skirt around a storey."""
    trim = trim or lighter(colour, 0.35)
    top_width, top_depth = top or (max(width - depth * 0.8, 0.01), 0)
    eave, ridge = (width / 2, depth / 2), (top_width / 2, top_depth / 2)
    lift = min(width, depth) * 0.13
    front, side, back, far_side = (
        _Slope(turns, eave[::order], ridge[::order], height, lift)
        for turns, order in enumerate((1, -1, 1, -1))
    )
    hips = back.hip(-1), front.hip(-1), side.hip(1), front.hip(1)
    return join(
        _tiles(back, darker(colour, 0.3)),
        _tiles(far_side, lighter(colour, 0.15)),
        _ridge_line(hips[0][:1] + hips[0], trim, 0.7) if top else "",
        _tiles(side, darker(colour, 0.38)),
        _eave(side, darker(trim, 0.35)),
        _tiles(front, colour),
        _eave(front, trim),
        (_ridge_line(hip, trim, 0.9) for hip in hips[1:]),
        "" if top else _crown(top_width, height, trim),
    )


def _tiles(slope, colour):
    edge = slope.course(0) + slope.hip(1) + slope.hip(-1)[::-1]
    files = spread(-slope.eave[0], slope.eave[0], max(round(2 * slope.eave[0] / TILE_WIDTH), 4))[1:-1]
    ribs = "".join(straight(project(*point) for point in slope.rib(along)) for along in files)
    return join(
        facet(edge, linear(darker(colour, 0.25), lighter(colour, 0.22), colour, angle=195)),
        (beam(slope.course(up), darker(colour, 0.5), 0.25, opacity=0.4) for up in spread(0.14, 0.86, 6)),
        place(line(ribs, darker(colour, 0.55), 0.6, opacity=0.6), 0.5, 0.1),
        line(ribs, lighter(colour, 0.45), 0.5, opacity=0.65),
    )


def _eave(slope, trim):
    edge = slope.course(0)
    tile_ends = beam(edge, lighter(trim, 0.3), 0.9, stroke_dasharray=f"0.01 {TILE_WIDTH * 0.9}")
    return place(beam(edge, darker(trim, 0.7), 1.3), y=0.6) + beam(edge, darker(trim, 0.15), 0.6) + tile_ends


def _ridge_line(points, trim, width):
    x, y, z = points[0]
    points = [(x * 1.03, y * 1.03, z + 1.3), *points]
    return beam(points, darker(trim, 0.65), width + 0.7) + place(beam(points, trim, width), -0.1, -0.3)


def _crown(length, height, trim):
    """The main ridge with its two horns, or a finial where the roof comes to a point."""
    edge = {"stroke": darker(trim, 0.65), "stroke_width": 0.35}
    if length < 2:
        spire = (
            line("M0 0V-6", darker(GOLD), 0.6)
            + circle(0, -1, 1.5, ball(GOLD))
            + circle(0, -3.4, 1, ball(GOLD))
        )
        return at(spire, 0, 0, height)
    horn = place(path("M-2.4 .5V-1.4Q-.6 -1.8 -1.4 -4.2Q2 -3.4 1.2 .5Z", lit(trim), **edge), length / 2)
    return on_front(
        rect(-length / 2, -1.3, length, 1.8, lit(trim, angle=180), **edge) + mirrored(horn), z=height
    )
