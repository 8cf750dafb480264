"""Effects worked out over parts of a picture must draw what they draw over all of it."""

import io
import subprocess
import unittest

import numpy
from PIL import Image

from baker.render import _rasterise

from kit import noise
from kit.effects import patches, rough, textured
from kit.picture import picture
from kit.regions import cover, sampled_patches, within
from kit.svg import element, line, rect

WIDTH, HEIGHT = 240, 120


def rendered(drawing):
    field = rect(0, 0, WIDTH, HEIGHT, "#406030") + drawing
    return numpy.asarray(_rasterise(picture("image/test.png", WIDTH, HEIGHT, field)), dtype=float)


class RegionsTest(unittest.TestCase):
    def test_noise_is_the_renderers(self):
        for frequencies, octaves, seed in (((0.05, 0.05), 4, 1), ((0.0123, 0.0457), 3, 77)):
            steps = element(
                "feTurbulence",
                type="fractalNoise",
                baseFrequency=" ".join(map(str, frequencies)),
                numOctaves=octaves,
                seed=seed,
            )
            area = {"x": 0, "y": 0, "width": WIDTH, "height": HEIGHT, "filterUnits": "userSpaceOnUse"}
            filtered = element("filter", steps, id="noise", **area)
            svg = element(
                "svg",
                element("defs", filtered),
                rect(0, 0, WIDTH, HEIGHT, "black", filter="url(#noise)"),
                xmlns="http://www.w3.org/2000/svg",
                viewBox=f"0 0 {WIDTH} {HEIGHT}",
            )
            png = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout
            alpha = numpy.asarray(Image.open(io.BytesIO(png)).convert("RGBA"), dtype=float)[..., 3]
            across, down = numpy.arange(WIDTH)[None, :], numpy.arange(HEIGHT)[:, None]
            ours = noise.fractal(frequencies, octaves, seed, across, down)
            self.assertLessEqual(numpy.abs(alpha - ours * 255).max(), 1, (frequencies, octaves, seed))

    def test_boxes_along_a_path_draw_the_whole_effect(self):
        course = "M-10 20C60 10 120 110 250 80"
        track = textured(rough(line(course, "#c8a870", 10), 5, 7), (5, 2.5), 0.3)
        boxes = cover(course, 12, 20, (0, 0, WIDTH, HEIGHT))
        self.assertLess(sum(width * height for _, _, width, height in boxes), WIDTH * HEIGHT / 2)
        self.assertEqual(numpy.abs(rendered(within(track, boxes, 4)) - rendered(track)).max(), 0)

    def test_sampled_patches_keep_their_shapes(self):
        moss = patches(rect(0, 0, WIDTH, HEIGHT, "#c0e080"), (60, 22), 0.4, 4, 3)
        whole, sampled = rendered(moss), rendered(sampled_patches(moss, (0, 0, WIDTH, HEIGHT)))
        bare = rendered("")
        self.assertLess(numpy.abs(whole - sampled).mean(), numpy.abs(whole - bare).mean() * 0.05)


if __name__ == "__main__":
    unittest.main()
