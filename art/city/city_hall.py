"""The illustrations of the city hall's tabs, under image/city/.

levy, forcedLevy: 150 by 76.  title: 140 by 140.
"""

from kit import symbols
from kit.ornaments import sparkle, sunburst
from kit.palette import CRIMSON, GOLD, PURPLE, RED, SILVER, WHITE, YELLOW
from kit.panels import centred, medallion
from kit.picture import picture
from kit.svg import join, place


def _offering(middle, left, right, glow):
    """One thing between two smaller ones, before a burst of light."""
    return join(
        place(sunburst(38, glow, opacity=0.45), 75, 38),
        centred(left, 40, 38, 50),
        centred(right, 40, 112, 50),
        centred(middle, 62, 75, 40),
        sparkle(44, 20, 5, glow),
        sparkle(110, 16, 4, glow),
    )


def _title():
    return join(
        place(sunburst(70, YELLOW, count=24, opacity=0.5), 70, 70),
        place(medallion(100, PURPLE), 20, 20),
        centred(symbols.crown(), 68, 70, 66),
        sparkle(112, 30, 7),
        sparkle(26, 100, 5),
    )


def pictures():
    levy = _offering(symbols.purse(RED), symbols.sheaf(), symbols.coins(SILVER), WHITE)
    forced = _offering(symbols.chest(CRIMSON), symbols.ingot(GOLD), symbols.coins(SILVER), YELLOW)
    yield picture("image/city/levy.png", 150, 76, levy)
    yield picture("image/city/forcedLevy.png", 150, 76, forced)
    yield picture("image/city/title.png", 140, 140, _title())
