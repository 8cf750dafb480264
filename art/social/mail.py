"""The mailbox, and the band of the chat's notices.

mail/mailBg, u19_original (unread): 420 by 37, narrower than their list, which would else scroll sideways.
mail/u11_original (won), u15_original (lost), u13_original (system): 28 by 28; malButton: 38 by 38.
mail/categoryTab/tabN, tabO: 45 by 38; o1 to o3, n1 to n3: 28 by 28.  components/mask_chat: 400 by 20.
icon_mail_2, which stands for an attack button in a line of a page: 14 by 14.
"""

from kit import arms, symbols
from kit.effects import glow, toned
from kit.ornaments import gem
from kit.paint import fade, linear
from kit.palette import AMBER, BLACK, BRONZE, CRIMSON, EMERALD, IRON, RED, TEAL, YELLOW, darker, lighter
from kit.panels import gloss, icon, inset_rect, medallion, rim, well
from kit.picture import picture
from kit.svg import join, line, place, rect

ROW = (420, 37)
SIGN = 28
TAB = (45, 38)


def _rows():
    plate = inset_rect(*ROW, 0.5, linear(lighter(TEAL, 0.1), darker(TEAL, 0.45)), 5)
    edge = inset_rect(*ROW, 0.6, radius=5, stroke=BRONZE, stroke_width=0.8, opacity=0.6)
    yield picture("image/mail/mailBg.png", *ROW, plate, edge)
    warmth = inset_rect(*ROW, 1, fade(darker(AMBER, 0.3), 0.85, 0.25, angle=90), 5)
    lamp = glow(gem(11, 18.5, 3.6, RED), YELLOW, 1.5)
    yield picture("image/mail/u19_original.png", *ROW, warmth, rim(*ROW, 5, 1), lamp)


def _signs():
    victory = place(arms.crossed(arms.sword()), scale=1.05) + place(symbols.crown(), 0, 4, 0.6)
    crack = line("M6 -46L-8 -16L10 -2L-8 18L2 46", BLACK, 7)
    yield picture("image/mail/u11_original.png", SIGN, SIGN, icon(victory, SIGN))
    yield picture("image/mail/u15_original.png", SIGN, SIGN, icon(arms.shield(IRON, BRONZE) + crack, SIGN))
    yield picture("image/mail/u13_original.png", SIGN, SIGN, icon(symbols.scroll(), SIGN))
    yield picture("Resource/iphone/mail/icon_mail_2.png", 14, 14, icon(arms.crossed(arms.sword()), 14))
    writing = place(symbols.letter(), -6, 10, 0.85) + place(symbols.brush(), 16, -12, 0.85)
    yield picture("image/mail/malButton.png", 38, 38, medallion(38, EMERALD, writing, 0.7))


def _categories():
    pile = join(place(symbols.letter(), x, y, 0.8, turn) for x, y, turn in ((-8, -18, -14), (8, 14, 6)))
    yield picture("image/mail/categoryTab/tabN.png", *TAB, well(*TAB, 6))
    yield picture(
        "image/mail/categoryTab/tabO.png", *TAB, place(gloss(42, 35, CRIMSON), 1.5, 1.5), rim(*TAB, 6, 1.6)
    )
    for number, sign in enumerate((pile, symbols.letter(), symbols.people()), 1):
        yield picture(f"image/mail/categoryTab/n{number}.png", SIGN, SIGN, icon(sign, SIGN))
        yield picture(f"image/mail/categoryTab/o{number}.png", SIGN, SIGN, toned(icon(sign, SIGN), 0.8, 0.35))


def pictures():
    yield from _rows()
    yield from _signs()
    yield from _categories()
    # A shade only: the chat page begins right below it, and a rule there would cut its first line.
    shade = rect(0, 0, 400, 20, linear((BLACK, 0), (BLACK, 0.45), (BLACK, 0.45), (BLACK, 0), angle=90))
    yield picture("image/components/mask_chat.png", 400, 20, shade)
