"""Fractal noise as the renderer's feTurbulence makes it, worked out here on a coarse grid of samples.

A broad noise changes little from one pixel to the next, so a picture can take it as a small image and let
the renderer stretch it, instead of working it out for every pixel.
"""

import base64
import zlib

import numpy

_SIZE, _MASK, _OFFSET = 256, 255, 4096
_MODULUS, _FACTOR, _QUOTIENT, _REMAINDER = 2147483647, 16807, 127773, 2836


def _random(seed):
    seed = _FACTOR * (seed % _QUOTIENT) - _REMAINDER * (seed // _QUOTIENT)
    return seed + _MODULUS if seed <= 0 else seed


def _lattice(seed):
    """The lattice selector and the gradients of the four channels, as the renderer sets them up."""
    if seed <= 0:
        seed = -(seed % (_MODULUS - 1)) + 1
    seed = min(seed, _MODULUS - 1)
    gradients = numpy.zeros((4, _SIZE + _SIZE + 2, 2))
    selector = list(range(_SIZE))
    for channel in range(4):
        for index in range(_SIZE):
            for axis in range(2):
                seed = _random(seed)
                gradients[channel, index, axis] = ((seed % (_SIZE + _SIZE)) - _SIZE) / _SIZE
            gradients[channel, index] /= numpy.hypot(*gradients[channel, index])
    for index in range(_SIZE - 1, 0, -1):
        seed = _random(seed)
        other = seed % _SIZE
        selector[index], selector[other] = selector[other], selector[index]
    selector = numpy.array(selector + selector[: _SIZE + 2])
    gradients[:, _SIZE:] = gradients[:, : _SIZE + 2]
    return selector, gradients


def _noise(selector, gradients, channel, x, y):
    def split(value):
        value = value + _OFFSET
        whole = value.astype(numpy.int64)
        return whole & _MASK, (whole + 1) & _MASK, value - whole

    x0, x1, rx0 = split(x)
    y0, y1, ry0 = split(y)
    rx1, ry1 = rx0 - 1, ry0 - 1
    i, j = selector[x0], selector[x1]
    g = gradients[channel]

    def dot(corner, dx, dy):
        return dx * g[corner, 0] + dy * g[corner, 1]

    sx, sy = rx0 * rx0 * (3 - 2 * rx0), ry0 * ry0 * (3 - 2 * ry0)
    a = dot(selector[i + y0], rx0, ry0)
    a += sx * (dot(selector[j + y0], rx1, ry0) - a)
    b = dot(selector[i + y1], rx0, ry1)
    b += sx * (dot(selector[j + y1], rx1, ry1) - b)
    return a + sy * (b - a)


def fractal(frequencies, octaves, seed, x, y, channel=3):
    """One channel (0 to 3: red to alpha) of fractal noise at the points x, y, from 0 to 1."""
    selector, gradients = _lattice(round(seed))
    total, ratio = 0, 1
    for _ in range(octaves):
        across, down = x * frequencies[0] * ratio, y * frequencies[1] * ratio
        total = total + _noise(selector, gradients, channel, across, down) / ratio
        ratio *= 2
    return numpy.clip((total + 1) / 2, 0, 1)


def _png(grey):
    """A greyscale PNG of the 8-bit array."""
    height, width = grey.shape
    rows = b"".join(b"\0" + row.tobytes() for row in grey)

    def chunk(kind, data):
        return len(data).to_bytes(4, "big") + kind + data + zlib.crc32(kind + data).to_bytes(4, "big")

    header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 0, 0, 0, 0])
    pixels = zlib.compress(rows, 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def image(frequencies, octaves, seed, box, steps, channel=3):
    """The noise over the box (x, y, width, height) as a data URL, sampled every `steps` (across, down)."""
    x, y, width, height = box
    across, down = max(1, round(width / steps[0])), max(1, round(height / steps[1]))
    xs = x + (numpy.arange(across) + 0.5) * width / across
    ys = y + (numpy.arange(down) + 0.5) * height / down
    values = fractal(frequencies, octaves, seed, xs[None, :], ys[:, None], channel)
    grey = numpy.round(values * 255).astype(numpy.uint8)
    return "data:image/png;base64," + base64.b64encode(_png(grey)).decode()
