"""The form in which the game's own pictures ship, made to be opened fast.

A picture keeps its declared name, with SUFFIX added. The file holds its rows in bands, so that several cores
can unpack one picture, each band packed on its own: as LZ4 of the pixels as the engine keeps them in memory
(0xAARRGGBB, little-endian, alpha not premultiplied), or, for a picture declared as a JPEG, as a JPEG.

    "KPX1", width u32, height u32, flags u16 (1: opaque, 2: JPEG bands), rows per band u16, bands u32,
    the packed size of each band u32, then the packed bands

A PNG or JPEG put at the declared name itself wins over it.
"""

import io
import struct

SUFFIX = ".pixels"
MAGIC = b"KPX1"
OPAQUE = 1
JPEG_BANDS = 2
HEADER_BYTES = 20
# About a quarter of a megabyte a band: enough to pack well, small enough to share a picture out.
BAND_BYTES = 1 << 18
# A JPEG band is a whole number of its blocks high, and large enough that its header costs little.
JPEG_BLOCK_ROWS = 16
JPEG_BAND_BYTES = 1 << 20
# Read as they are by others than the engine: the web pages and the account service's banner.
AS_DECLARED = ("Resource/", "image/site/")


def file_name(path):
    """The name under which a declared file is written."""
    is_own_picture = path.endswith((".png", ".jpg")) and not path.startswith(AS_DECLARED)
    return path + SUFFIX if is_own_picture else path


def encode(image, opaque):
    """The file's bytes for an RGBA image, packed losslessly."""
    from lz4.block import compress

    width, height = image.size
    stride = width * 4
    pixels = memoryview(image.tobytes("raw", "BGRA"))
    rows = max(1, min(0xFFFF, BAND_BYTES // stride))
    tops = range(0, height, rows)
    bands = [compress(pixels[top * stride : (top + rows) * stride], store_size=False) for top in tops]
    return _file(width, height, OPAQUE if opaque else 0, rows, bands)


def encode_jpeg(image, **quality):
    """The file's bytes for an opaque RGB image, each band a JPEG."""
    width, height = image.size
    blocks = max(1, JPEG_BAND_BYTES // (width * 4 * JPEG_BLOCK_ROWS))
    rows = min(0xFFFF // JPEG_BLOCK_ROWS, blocks) * JPEG_BLOCK_ROWS
    bands = []
    for top in range(0, height, rows):
        output = io.BytesIO()
        image.crop((0, top, width, min(height, top + rows))).save(output, "JPEG", **quality)
        bands.append(output.getvalue())
    return _file(width, height, OPAQUE | JPEG_BANDS, rows, bands)


def _file(width, height, flags, rows, bands):
    header = struct.pack("<4sIIHHI", MAGIC, width, height, flags, rows, len(bands))
    return b"".join([header, struct.pack(f"<{len(bands)}I", *map(len, bands)), *bands])


def decode(data):
    """The RGBA image that was packed."""
    from lz4.block import decompress
    from PIL import Image

    magic, width, height, flags, rows, count = struct.unpack_from("<4sIIHHI", data)
    if magic != MAGIC:
        raise ValueError("not a picture of ours")
    sizes = struct.unpack_from(f"<{count}I", data, HEADER_BYTES)
    start, image = HEADER_BYTES + 4 * count, Image.new("RGBA", (width, height))
    for index, size in enumerate(sizes):
        band, top = data[start : start + size], index * rows
        if flags & JPEG_BANDS:
            image.paste(Image.open(io.BytesIO(band)).convert("RGBA"), (0, top))
        else:
            shape = (width, min(rows, height - top))
            unpacked = decompress(band, uncompressed_size=shape[0] * shape[1] * 4)
            image.paste(Image.frombytes("RGBA", shape, unpacked, "raw", "BGRA"), (0, top))
        start += size
    return image
