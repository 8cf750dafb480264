"""A person's head and shoulders, composed from a description."""

from dataclasses import dataclass

from kit.costumes import HATS, OUTFITS
from kit.faces import MARKS, beard, face, hair_behind, hair_in_front, neck
from kit.palette import BLUE, GOLD, SKIN, WOOD
from kit.svg import group, join, place

FAIR = "#f6d2b4"
TAN = "#d49c6c"
BROWN = "#a86c44"
BLACK_HAIR = "#2a2430"
BROWN_HAIR = "#5a3420"
WHITE_HAIR = "#dcdce0"


@dataclass(frozen=True)
class Look:
    """What a person looks like. The choices are the keys of the tables in kit.faces and kit.costumes."""

    outfit: str = "robe"
    cloth: str = BLUE
    trim: str = GOLD
    hat: str = None
    hairstyle: str = "knot"
    hair: str = BLACK_HAIR
    beard: str = None
    skin: str = SKIN
    eyes: str = WOOD
    jaw: str = "lean"
    mood: str = "calm"
    marks: tuple = ()
    female: bool = False
    old: bool = False


def bust(look, tilt=0):
    """The bust, centred on x = 0 and reaching from y = 0 to 112; it is about 104 wide at the shoulders."""

    def on_head(*drawings):
        return group(*drawings, transform=f"rotate({tilt} 0 66)")

    body = place(OUTFITS[look.outfit](look), scale=(0.88 if look.female else 1, 1))
    marks = (MARKS[mark] for mark in look.marks if mark != "flower")
    hat = HATS[look.hat](look) if look.hat else ""
    flower = MARKS["flower"] if "flower" in look.marks else ""
    return join(
        on_head(hair_behind(look)),
        neck(look),
        body,
        on_head(face(look), beard(look), marks, hair_in_front(look), hat, flower),
    )
