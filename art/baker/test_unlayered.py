"""Run with: /usr/bin/python3 -m unittest discover -t art -s art/baker"""

import unittest

from PIL import Image, ImageChops

from baker.render import _rasterise
from kit.picture import picture
from kit.svg import circle, document, path, place, rect, reusable, unlayered


def _pixels(drawing):
    image = _rasterise(picture("image/test.png", 20, 10, drawing))
    return Image.alpha_composite(Image.new("RGBA", image.size, "white"), image)


class UnlayeredTest(unittest.TestCase):
    """A map drawn without a layer for each faint shape must look exactly as it did."""

    def test_moves_only_what_looks_the_same(self):
        cases = (
            # drawing, opacities left on whole elements
            (rect(1, 1, 8, 8, "#c04020", opacity=0.5), 0),
            (path("M1 5Q5 0 9 5T18 5", stroke="#2040c0", stroke_width=3, opacity=0.6), 0),
            (circle(10, 5, 4, "#20c040", stroke="#000000", stroke_width=2, opacity=0.5), 1),
            (place(rect(0, 0, 9, 9, "#808080", opacity=0.4), 4, 0, opacity=0.5), 1),
            (reusable(rect(2, 2, 6, 6, "#4080c0", opacity=0.3)) + rect(5, 0, 9, 9, "#c08040"), 0),
        )
        for drawing, kept in cases:
            with self.subTest(drawing=drawing):
                light = unlayered(drawing)
                self.assertEqual(document(20, 10, light).count(' opacity="'), kept)
                difference = ImageChops.difference(_pixels(drawing), _pixels(light))
                self.assertLessEqual(max(high for _, high in difference.getextrema()), 2)


if __name__ == "__main__":
    unittest.main()
