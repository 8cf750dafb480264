"""Renders one declared picture or sound to the bytes of its file."""

import io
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


def render(asset):
    """The contents of the asset's file, in the format that the name it is written under calls for."""
    encoders = {"pixels": _pixels, "png": _png, "jpg": _jpeg, "wav": _wav, "mp3": _mp3}
    return encoders[pixels.file_name(asset.path).rpartition(".")[2]](asset)


def _run(command, data):
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(result.stderr.decode(errors="replace").strip())
    return result.stdout


def _rasterise(picture):
    """Draws the frames one by one, so that none can bleed into its neighbour."""
    width, height = round(picture.width * PIXELS_PER_UNIT), round(picture.height * PIXELS_PER_UNIT)
    image = Image.new("RGBA", (width * picture.columns, height * picture.rows))
    for index, document in enumerate(picture.frames):
        if document:
            frame = _run(["rsvg-convert", "-w", str(width), "-h", str(height)], document.encode())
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
