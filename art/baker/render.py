"""Renders one declared picture or sound to the bytes of its file."""

import io
import subprocess
import wave

from PIL import Image

PIXELS_PER_UNIT = 2
FINE_JPEG = {"quality": 92, "subsampling": "4:4:4"}
# A whole map must decode while its screen opens, and a landscape hides the loss.
MAP_JPEG = {"quality": 82, "subsampling": "4:2:0"}
MAP_PIXELS = 1_500_000
MP3_KILOBITS = 128


def render(asset):
    """The contents of the asset's file, in the format that its extension names."""
    encoders = {"png": _png, "jpg": _jpeg, "wav": _wav, "mp3": _mp3}
    return encoders[asset.path.rpartition(".")[2]](asset)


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


def _jpeg(picture):
    image = _rasterise(picture)
    opaque = Image.alpha_composite(Image.new("RGBA", image.size, "black"), image).convert("RGB")
    output = io.BytesIO()
    is_map = image.width * image.height > MAP_PIXELS
    opaque.save(output, "JPEG", **(MAP_JPEG if is_map else FINE_JPEG))
    return output.getvalue()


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
