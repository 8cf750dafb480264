"""What an art module declares: pictures, sheets and sounds. Sizes are in content units."""

from dataclasses import dataclass, replace
from typing import Callable

from kit.effects import toned
from kit.svg import document, join, place


@dataclass(frozen=True)
class Picture:
    """A file of one or more frames, each `width` by `height`, as SVG documents ("" is an empty frame)."""

    path: str
    width: float
    height: float
    columns: int
    frames: tuple
    # Of a picture of one frame: documents that each draw a layer of it, bottom first (see `layered`).
    layers: tuple = ()

    @property
    def rows(self):
        """How many rows the frames fill."""
        return -(-len(self.frames) // self.columns)


@dataclass(frozen=True)
class Sound:
    """A WAV or MP3 file. `compose` is a module-level function that returns samples by channels, -1 to 1."""

    path: str
    rate: int
    compose: Callable


def picture(file, width, height, *drawings):
    """A single picture. `file` is the path that the game names, such as "image/city/bg.jpg"."""
    return sheet(file, width, height, [join(*drawings)])


def layered(file, width, height, *layers):
    """A single picture of layers, bottom first, for one that takes long to draw: the baker may draw its
    layers at once on cores of their own and lay each over those below. No effect may reach from one layer
    into another: an effect that spans the whole picture, such as `toned`, is given to each layer in turn.
    """
    drawings = [drawing for drawing in map(join, layers) if drawing]
    documents = tuple(document(width, height, drawing) for drawing in drawings)
    return replace(picture(file, width, height, *drawings), layers=documents)


def sheet(file, width, height, frames, columns=1):
    """A grid of frames, each `width` by `height`, filled left to right and top to bottom."""
    drawings = [join(frame) for frame in frames]
    documents = tuple(drawing and document(width, height, drawing) for drawing in drawings)
    return Picture(file, width, height, columns, documents)


def pressed(face):
    """A button's face while it is held: darker and sunk."""
    return place(toned(face, brightness=0.74, saturation=1.1), y=0.5)


def disabled(face):
    """A button's face while it cannot be used."""
    return toned(face, brightness=0.78, saturation=0)


def button_sheet(file, width, height, *faces, states=3):
    """A column for each face, holding its normal, pressed and (unless `states` is 2) disabled look."""
    looks = (join, pressed, disabled)[:states]
    return sheet(file, width, height, [look(face) for look in looks for face in faces], columns=len(faces))
