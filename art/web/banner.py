"""The banner that the stand-in's account service offers, 480 x 50: the three countries on the march."""

from kit.figures import person, rider, walking
from kit.landscape import hills, mountains, sky, sun
from kit.palette import COUNTRY_COLOURS
from kit.panels import rim
from kit.picture import picture
from kit.svg import place

WIDTH, HEIGHT = 480, 50


def column(colour, front):
    """A rider at x = front, with four soldiers behind."""
    soldiers = [
        place(person(colour, walking(rank * 0.3)), front - 14 - rank * 20, 45, 0.85) for rank in range(1, 5)
    ]
    return [soldiers, place(rider(colour), front, 45, 0.85)]


def pictures():
    yield picture(
        "image/site/banner.png",
        WIDTH,
        HEIGHT,
        sky(WIDTH, HEIGHT),
        sun(450, 13, 6),
        mountains(WIDTH, 38, 28),
        hills(WIDTH, 36, HEIGHT, swell=3),
        [column(colour, 155 * country - 35) for country, colour in COUNTRY_COLOURS.items()],
        rim(WIDTH, HEIGHT, radius=1),
    )
