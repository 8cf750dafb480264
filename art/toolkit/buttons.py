"""The buttons that every screen shares. Their sizes are listed in art/README.md."""

from kit import signs, symbols
from kit.ornaments import crest
from kit.palette import AMBER, CREAM, CRIMSON, EMERALD, SAPPHIRE
from kit.panels import button_face, icon, medallion
from kit.picture import button_sheet, disabled, picture, pressed
from kit.svg import place

ROUND = 36


def _stretchable():
    """The faces of the nine-slice text buttons."""
    for name, colour in (("red", CRIMSON), ("blue", SAPPHIRE), ("green", EMERALD)):
        face = button_face(90, 36, colour, radius=5.5)
        yield picture(f"image/button/{name}Button_up.png", 90, 36, face)
        yield picture(f"image/button/{name}Button_down.png", 90, 36, pressed(face))
    yield picture(
        "image/button/button_disabled.png", 90, 36, disabled(button_face(90, 36, SAPPHIRE, radius=5.5))
    )
    small = button_face(45, 30, SAPPHIRE, scrolls=False)
    for state, face in (("up", small), ("down", pressed(small)), ("disabled", disabled(small))):
        yield picture(f"image/button/blueSmallButton_{state}.png", 45, 30, face)


def _signed(width, height, colour, sign):
    """A button that shows a sign in place of a caption."""
    size = height * 0.72
    return button_face(width, height, colour, radius=height * 0.36) + place(
        icon(sign, size), (width - size) / 2, (height - 1.5 - size) / 2
    )


def _plates():
    yield button_sheet("image/button/okButton.png", 76, 34, _signed(76, 34, EMERALD, signs.tick()))
    yield button_sheet("image/button/cancelButton.png", 76, 34, _signed(76, 34, CRIMSON, signs.cross()))
    yield button_sheet("image/button/completeButton.png", 76, 34, _signed(76, 34, AMBER, signs.tick(CREAM)))
    back = _signed(64, 38, CRIMSON, signs.go_back())
    yield button_sheet("image/button/returnButton.png", 64, 38, back)
    others = (AMBER, symbols.chart()), (EMERALD, signs.refresh()), (SAPPHIRE, signs.fast_forward())
    yield button_sheet(
        "image/button/battlefieldButtons.png", 64, 38, back, *(_signed(64, 38, *each) for each in others)
    )
    yield button_sheet("image/button/button_1.png", 90, 36, button_face(90, 36, CRIMSON))
    yield button_sheet(
        "image/button/smallButton.png", 64, 32, place(button_face(64, 28, SAPPHIRE, scrolls=False), y=4)
    )
    yield button_sheet(
        "image/button/loginButton.png",
        150,
        46,
        place(button_face(150, 37, CRIMSON, 9), y=9) + place(crest(52), 75, 8.5),
    )


def _medallions():
    faces = (
        (EMERALD, signs.arrow()),
        (CRIMSON, signs.arrow(rotate=180)),
        (SAPPHIRE, signs.fast_forward()),
        (EMERALD, signs.plus()),
        (CRIMSON, symbols.coins()),
        (SAPPHIRE, symbols.chest()),
    )
    yield button_sheet(
        "image/button/roundButtons.png",
        ROUND,
        ROUND,
        *(medallion(ROUND, colour, sign, 0.58) for colour, sign in faces),
    )
    pages = (medallion(32, SAPPHIRE, place(signs.triangle(), flip=flip), 0.56) for flip in (False, True))
    yield button_sheet("image/button/page.png", 32, 32, *pages)
    yield button_sheet(
        "image/button/Button_quick.png", 28, 28, medallion(28, EMERALD, signs.fast_forward(), 0.56)
    )
    yield button_sheet("image/button/Button_edit.png", 30, 30, medallion(30, SAPPHIRE, symbols.brush()))
    yield button_sheet(
        "image/button/helpButton.png",
        ROUND,
        ROUND,
        medallion(ROUND, SAPPHIRE, signs.question(), 0.6),
        states=2,
    )
    yield button_sheet("image/city/buildAddBt.png", ROUND, ROUND, medallion(ROUND, AMBER, signs.plus(), 0.58))
    yield picture("image/dialog/webpop_cancel.png", 32, 32, medallion(32, CRIMSON, signs.cross(), 0.55))


def pictures():
    """Text buttons, sign buttons and round buttons."""
    yield from _stretchable()
    yield from _plates()
    yield from _medallions()
