"""The kit's cheaper ways to draw a large map look as the plain ones do."""

import unittest

from PIL import ImageChops, ImageStat

from kit.effects import apart, repeated, rough, textured
from kit.picture import picture
from kit.svg import document, place, rect
from kit.trees import bush, condensed, pine, tree, willow

from baker.render import _rasterise


def _drawn(width, height, drawing):
    return _rasterise(picture("image/test.png", width, height, drawing)).convert("RGB")


def _difference(first, second):
    """The mean and the largest difference of any channel between two pictures."""
    difference = ImageChops.difference(first, second)
    return sum(ImageStat.Stat(difference).mean) / 3, max(high for _, high in difference.getextrema())


class CheaperTest(unittest.TestCase):
    def test_condensed_trees_look_the_same(self):
        kinds = [tree(), tree("#c8a030", 2), pine(), willow(), bush()]

        def row(change):
            planted = (place(change(kind), 20 + 40 * index, 42, 1.2) for index, kind in enumerate(kinds))
            return rect(0, 0, 200, 50, "#90b058") + "".join(planted)

        mean, largest = _difference(_drawn(200, 50, row(lambda kind: kind)), _drawn(200, 50, row(condensed)))
        self.assertLess(mean, 0.5)
        self.assertLess(largest, 100)

    def test_a_repeated_fine_noise_is_the_noise_itself(self):
        # Noise repeats every 256 of its cells, here 282 units: a tile of that size meets itself seamlessly.
        ground = textured(rect(0, 0, 300, 200, "#808040"), 282 / 256, 0.3)
        tiled = repeated(ground, 0, 0, 300, 200)
        self.assertIn("feTile", document(300, 200, tiled))
        self.assertLess(_difference(_drawn(300, 200, ground), _drawn(300, 200, tiled))[0], 0.5)


    def test_a_layer_drawn_apart_looks_as_drawn_in_place(self):
        # A renderer without the loader for nested pictures draws nothing for it, and the roads would vanish.
        road = rough(rect(30, 20, 140, 16, "#a08050"), 3, 8)
        ground = rect(0, 0, 200, 60, "#507030")
        plain = _drawn(200, 60, ground + road)
        cheaper = _drawn(200, 60, ground + apart(road, 20, 10, 160, 36))
        self.assertLess(_difference(plain, cheaper)[1], 40)
        self.assertLess(_difference(plain, cheaper)[0], 0.5)


if __name__ == "__main__":
    unittest.main()
