"""Lays baked pictures out on one labelled page, to be looked over."""

from fnmatch import fnmatch
from pathlib import Path

from PIL import Image, ImageDraw

from baker import pixels
from baker.oven import BakeError
from baker.render import PIXELS_PER_UNIT

PAGE_WIDTH = 1960
GAP = 10
LABEL_HEIGHT = 14
LETTER_WIDTH = 6
BACKGROUND = "#3c4448"


def write_contact_sheet(out, paths, patterns, target):
    """Shows the pictures whose path ends as one of the blank-separated glob patterns does."""
    chosen = [
        path
        for path in sorted(paths)
        if path.startswith("image/") and any(fnmatch(path, f"*{pattern}") for pattern in patterns.split())
    ]
    if not chosen:
        raise BakeError(f"no picture matches {patterns}")
    cards = sorted((_card(out, path) for path in chosen), key=lambda card: -card.height)
    places = list(_flow(cards))
    size = max(x + card.width for card, x, _ in places), max(y + card.height for card, _, y in places)
    page = Image.new("RGB", (size[0] + GAP, size[1] + GAP), BACKGROUND)
    for card, x, y in places:
        page.paste(card, (x, y))
    page.save(target)


def _card(out, path):
    """The picture over its name and its size in content units."""
    file = out / pixels.file_name(path)
    is_baked = file.suffix == pixels.SUFFIX
    image = pixels.decode(file.read_bytes()) if is_baked else Image.open(file).convert("RGBA")
    label = f"{Path(path).stem} {image.width / PIXELS_PER_UNIT:g}x{image.height / PIXELS_PER_UNIT:g}"
    size = max(image.width, len(label) * LETTER_WIDTH), image.height + LABEL_HEIGHT
    card = Image.new("RGB", size, BACKGROUND)
    card.paste(image, (0, 0), image)
    ImageDraw.Draw(card).text((0, image.height + 2), label, fill="white")
    return card


def _flow(cards):
    """Yields each card with its place, filling rows from the left."""
    x, y, row_height = GAP, GAP, 0
    for card in cards:
        if x > GAP and x + card.width > PAGE_WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        yield card, x, y
        x, row_height = x + card.width + GAP, max(row_height, card.height)
