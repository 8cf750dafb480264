"""Renders one declared picture or sound to the bytes of its file."""

import io
import math
import re
import subprocess
import wave

from PIL import Image

from baker import pixels

PIXELS_PER_UNIT = 2
FINE_JPEG = {"quality": 92, "subsampling": "4:4:4"}
# A landscape hides the loss, and a lighter map opens faster.
MAP_JPEG = {"quality": 82, "subsampling": "4:2:0"}
MAP_PIXELS = 1_500_000
MP3_KILOBITS = 128
# A larger picture is drawn as strips on several cores at once, so that none takes long on its own.
STRIP_PIXELS = 1_000_000
# Each strip is drawn this much wider on its inner sides and cut back, for what blurs and roughened edges take
# from beyond it.
STRIP_MARGIN = 64
_VIEW_BOX = re.compile(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"')


def render(asset, parts=None):
    """The contents of the asset's file, in the format that the name it is written under calls for.

    `parts` are the picture's drawn parts (see `part_count`), in order, where they were drawn apart.
    """
    if parts:
        drawn = None
        for (_, strip, count), part in zip(_parts(asset), parts):
            if strip == 0:
                layer = Image.new("RGBA", _size(asset))
            layer.paste(Image.open(io.BytesIO(part)), _strip_box(asset, strip, count)[:2])
            if strip == count - 1:
                # Each layer is laid over those below it.
                drawn = layer if drawn is None else Image.alpha_composite(drawn, layer)
        asset = _Drawn(asset, drawn)
    encoders = {"pixels": _pixels, "png": _png, "jpg": _jpeg, "wav": _wav, "mp3": _mp3}
    return encoders[pixels.file_name(asset.path).rpartition(".")[2]](asset)


def part_count(asset):
    """In how many parts a picture is best drawn: one for anything small, or a sound.

    A picture of a single frame is drawn layer by layer where it has layers, and a large layer (or frame) in
    strips across its longer side.
    """
    return len(_parts(asset))


def render_part(asset, index):
    """A PNG of one of the parts that make up a picture's single frame: a strip of one of its layers."""
    document, strip, count = _parts(asset)[index]
    width, height = _size(asset)
    if count == 1:
        return _drawn_png(document, width, height)
    left, top, right, bottom = _strip_box(asset, strip, count)
    # Drawn wider along the longer side, where the strips meet, then cut back to the strip.
    across, down = (STRIP_MARGIN, 0) if width >= height else (0, STRIP_MARGIN)
    x0, y0 = max(0, left - across), max(0, top - down)
    x1, y1 = min(width, right + across), min(height, bottom + down)
    view = _VIEW_BOX.search(document)
    unit_x, unit_y = float(view[1]) / width, float(view[2]) / height
    box = f"{x0 * unit_x:g} {y0 * unit_y:g} {(x1 - x0) * unit_x:g} {(y1 - y0) * unit_y:g}"
    document = document[: view.start()] + f'viewBox="{box}"' + document[view.end() :]
    drawn = Image.open(io.BytesIO(_drawn_png(document, x1 - x0, y1 - y0)))
    cut = (left - x0, top - y0, right - x0, bottom - y0)
    output = io.BytesIO()
    drawn.convert("RGBA").crop(cut).save(output, "PNG", compress_level=1)
    return output.getvalue()


def _parts(asset):
    """The parts as (document, strip, strips), layer by layer."""
    if not hasattr(asset, "frames") or len(asset.frames) != 1 or not asset.frames[0]:
        return [(None, 0, 1)]
    layers = asset.layers or asset.frames
    # About a million pixels to a part: a picture of layers is cut into fewer strips.
    width, height = _size(asset)
    strips = math.ceil(math.ceil(width * height / STRIP_PIXELS) / len(layers))
    strips = max(1, min(strips, max(width, height) // (4 * STRIP_MARGIN)))
    # The renderer cannot repeat a tile that lies outside the part it draws: it fails, or repeats the part.
    counts = [1 if "<feTile" in layer else strips for layer in layers]
    return [(layer, strip, count) for layer, count in zip(layers, counts) for strip in range(count)]


def _size(picture):
    return round(picture.width * PIXELS_PER_UNIT), round(picture.height * PIXELS_PER_UNIT)


def _strip_box(picture, index, count):
    """Left, top, right and bottom of a strip in pixels."""
    width, height = _size(picture)
    if width >= height:
        return width * index // count, 0, width * (index + 1) // count, height
    return 0, height * index // count, width, height * (index + 1) // count


class _Drawn:
    """A picture whose frame is already drawn."""

    def __init__(self, picture, image):
        self.path, self.image = picture.path, image


def _drawn_png(document, width, height):
    """A PNG of the SVG document drawn at that size in pixels."""
    return _run(["rsvg-convert", "-w", str(width), "-h", str(height)], document.encode())


def _run(command, data):
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(result.stderr.decode(errors="replace").strip())
    return result.stdout


def _rasterise(picture):
    """Draws the frames one by one, so that none can bleed into its neighbour."""
    if isinstance(picture, _Drawn):
        return picture.image
    width, height = _size(picture)
    image = Image.new("RGBA", (width * picture.columns, height * picture.rows))
    for index, document in enumerate(picture.frames):
        if document:
            frame = _drawn_png(document, width, height)
            row, column = divmod(index, picture.columns)
            image.paste(Image.open(io.BytesIO(frame)).convert("RGBA"), (column * width, row * height))
    return image


def _png(picture):
    output = io.BytesIO()
    _rasterise(picture).save(output, "PNG")
    return output.getvalue()


def _over_black(image):
    return Image.alpha_composite(Image.new("RGBA", image.size, "black"), image)


def _jpeg(picture):
    output = io.BytesIO()
    _over_black(_rasterise(picture)).convert("RGB").save(output, "JPEG", **FINE_JPEG)
    return output.getvalue()


def _pixels(picture):
    """Lossless where the declared name is a PNG's; one named as a JPEG is packed as JPEGs."""
    image = _rasterise(picture)
    if picture.path.endswith(".jpg"):
        quality = MAP_JPEG if image.width * image.height > MAP_PIXELS else FINE_JPEG
        return pixels.encode_jpeg(_over_black(image).convert("RGB"), **quality)
    return pixels.encode(image, opaque=image.getextrema()[3] == (255, 255))


def _wav(sound):
    samples = sound.compose()
    output = io.BytesIO()
    with wave.open(output, "wb") as file:
        file.setnchannels(samples.shape[1])
        file.setsampwidth(2)
        file.setframerate(sound.rate)
        file.writeframes((samples.clip(-1, 1) * 32767).astype("<i2").tobytes())
    return output.getvalue()


def _mp3(sound):
    return _run(["lame", "--quiet", "-b", str(MP3_KILOBITS), "-", "-"], _wav(sound))
