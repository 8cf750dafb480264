"""Whole towns as buttons of three frames.

city/shape_1 to 5, a player's city: 112 by 112.  world/1 to 5, a city of the world map by size: 88 by 68.
"""

from kit.buildings import (
    COTTAGE,
    DWELLING,
    FORT,
    OFFICE,
    PALACE,
    TEMPLE,
    Style,
    fence,
    flag,
    hall,
    pavilion,
    rampart,
    tent,
    terrace,
    tower,
)
from kit.effects import craggy, rough
from kit.iso import at, cast_shadow, on_ground, project
from kit.landscape import peak, water
from kit.palette import BLUE, CREAM, EARTH, GOLD, GRASS, LEAF, ORANGE, PINK, STONE, WOOD, lighter
from kit.picture import button_sheet
from kit.svg import join, place, rect, reusable, smooth
from kit.trees import pine, tree, willow

_SANDSTONE = "#d0a868"
_MARBLE = "#dcdcd4"
_BASALT = "#70747c"


def _lawn(size, colour=GRASS):
    return rough(on_ground(rect(-size / 2, -size / 2, size, size, colour, size / 5)), 4, 6)


def _walled(size, stone, style, inside, height=9, turrets=True):
    """A square of walls with a gatehouse and corner bastions around whatever stands inside."""
    edge = size / 2
    turret = at(pavilion(6, 6, 5, style), 0, 0, height + 2) if turrets else ""
    bastion = reusable(rampart(10, 10, height + 2, stone), turret)
    along, across = rampart(size - 8, 5, height, stone), rampart(5, size - 8, height, stone)
    gatehouse = rampart(20, 9, height + 2, stone, gate=True) + at(
        hall(14, 6, 6, style, door=False), 0, 0, height + 2
    )
    return join(
        cast_shadow(size + 6, size + 6, height),
        on_ground(rect(-edge, -edge, size, size, EARTH) + rect(-5, 0, 10, edge + 14, lighter(EARTH))),
        at(bastion, -edge, -edge),
        at(along, 0, -edge),
        at(across, -edge, 0),
        at(bastion, edge, -edge),
        inside,
        at(bastion, -edge, edge),
        at(across, edge, 0),
        at(along, 0, edge),
        at(gatehouse, 0, edge + 1),
        at(bastion, edge, edge),
    )


def _homes(style, *spots):
    return join(at(hall(18, 13, 9, style), x, y, scale=0.66) for x, y in spots)


def _keep(style, storeys, stone=STONE, width=28):
    return terrace(width + 8, width * 0.7 + 8, 7, stone, 8) + at(
        tower(width, width * 0.7, 11, storeys, style), 0, 0, 7
    )


def _royal_city():
    return _lawn(70) + _walled(
        54, STONE, PALACE, at(_keep(PALACE, 2), -3, -5) + at(tree(PINK), 17, 12, scale=0.55)
    )


def _river_city():
    moat = water(
        smooth(
            [
                project(x, y)
                for x, y in ((-36, -36), (0, -40), (36, -36), (39, 0), (35, 35), (0, 39), (-35, 35), (-39, 0))
            ],
            True,
        ),
        bank=GRASS,
    )
    return moat + _walled(
        48,
        _MARBLE,
        OFFICE,
        at(tower(17, 17, 13, 3, OFFICE), -4, -6)
        + _homes(OFFICE, (12, 10))
        + at(willow(), -14, 12, scale=0.6),
    )


def _mountain_fort():
    summits = (0, -14, 58), (-27, -2, 44), (27, 0, 50)
    crags = craggy(
        join(place(peak(52, height, "#8c8c80", "#687058", height), x, y) for x, y, height in summits), 8, 0.5
    )
    flags = at(flag(30), 18, -14, 8) + at(flag(30), -18, 14, 8)
    return (
        _lawn(70, "#8c9078")
        + crags
        + _walled(52, _BASALT, FORT, at(_keep(FORT, 2, _BASALT, 24), -3, -3) + flags, 13, False)
    )


def _garden_city():
    trees = at(pine(), -18, -10) + at(tree(), 12, -18)
    inside = (
        trees
        + at(tower(20, 20, 12, 3, TEMPLE), -2, -2)
        + at(tree(PINK, 2), 16, 8, scale=0.7)
        + at(tree(ORANGE, 3), -17, 15, scale=0.65)
    )
    return _lawn(70, LEAF) + _walled(54, "#a8b098", TEMPLE, inside, 7)


def _desert_city():
    style = Style(roof="#c04828", wall=CREAM, timber=WOOD, trim=GOLD)
    inside = (
        at(_keep(style, 1, _SANDSTONE, 30), -2, -8) + at(tent(7), -14, 14) + at(tent(7, trim=BLUE), 14, 10)
    )
    return _lawn(70, "#e0c484") + _walled(54, _SANDSTONE, style, inside)


def _village():
    fences = fence((-26, 26), (-6, 26)) + fence((8, 26), (26, 26)) + fence((26, -24), (26, 26))
    cottages = join(at(hall(20, 14, 10, COTTAGE), x, y) for x, y in ((-10, -12), (13, -4), (-12, 13)))
    return _lawn(60, EARTH) + at(tree(), 10, -24) + cottages + fences + at(flag(26), 20, 20)


def _world_cities():
    return (
        (_village(), 0.8),
        (_walled(46, _SANDSTONE, DWELLING, _homes(DWELLING, (-8, -9), (9, -5), (-6, 7)), 7, False), 0.76),
        (
            _walled(
                52, STONE, FORT, at(hall(24, 16, 14, FORT), -4, -8) + _homes(DWELLING, (-12, 11), (13, 8))
            ),
            0.74,
        ),
        (
            _walled(
                58,
                STONE,
                TEMPLE,
                at(_keep(TEMPLE, 2, width=22), -4, -6) + _homes(DWELLING, (-15, 15), (17, 10)),
            ),
            0.7,
        ),
        (
            _walled(
                64,
                _MARBLE,
                PALACE,
                at(_keep(PALACE, 2, _MARBLE, 32), -3, -5) + _homes(PALACE, (-19, 19), (21, 14)),
            ),
            0.66,
        ),
    )


def pictures():
    """The five shapes of a player's city and the five sizes of a world city."""
    shapes = _royal_city(), _river_city(), _mountain_fort(), _garden_city(), _desert_city()
    for number, town in enumerate(shapes, 1):
        yield button_sheet(f"image/city/shape_{number}.png", 112, 112, place(town, 55, 76, 0.94))
    for level, (town, scale) in enumerate(_world_cities(), 1):
        yield button_sheet(f"image/world/{level}.png", 88, 68, place(town, 43, 46, scale))
