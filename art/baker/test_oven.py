"""Bakes a tiny project of its own. Run with: /usr/bin/python3 -m unittest discover -t art -s art/baker"""

import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy

from baker import pixels

from baker.oven import Progress

ART = Path(__file__).resolve().parents[1]

SWATCHES = """
from kit.picture import picture
from kit.svg import rect
from kit.tables import rows

def pictures():
    return [picture(f"image/{name}.png", 3, 2, rect(0, 0, 3, 2, fill)) for name, fill in rows("swatches")]
"""

# Large enough to be drawn in strips, with a blur and a roughened edge across the seams between them; and a
# picture of three layers, one of them see-through, each drawn in two strips.
LARGE = """
from kit.effects import blur, rough, toned
from kit.picture import layered, picture
from kit.svg import circle, rect

def large():
    shapes = rect(0, 0, 900, 560, "#203040") + blur(circle(450, 280, 200, "#e0c060"), 12)
    return picture("image/large.png", 900, 560, shapes + rough(rect(300, 100, 300, 360, "#a04030"), 8, 10))

def layers():
    ground = rect(0, 0, 300, 200, "#203040") + circle(150, 100, 60, "#e0c060")
    veil = rect(0, 0, 1400, 400, "#f0f0f0", fill_opacity=0.5) + blur(rect(650, 20, 100, 60, "#30a050"), 6)
    return layered("image/layers.png", 1400, 560, toned(ground, 1.2), veil, rect(680, 150, 40, 40, "#a04030"))

def pictures():
    return [large(), layers()]
"""


class BakeTest(unittest.TestCase):
    """What a build relies on: the output follows the sources, and faults stop it."""

    def setUp(self):
        self.project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for folder in ("baker", "kit"):
            shutil.copytree(ART / folder, self.project / "art" / folder)
        shutil.copy(ART / "bake.py", self.project / "art")
        self.images = self.project / "build/assets/image"
        self.write("art/area/swatches.py", SWATCHES)
        self.write("assets/data/swatches.json", '[["a", "red"], ["b", "blue"], ["c", "lime"]]')

    def write(self, name, text):
        """Puts a file into the project."""
        (self.project / name).parent.mkdir(parents=True, exist_ok=True)
        (self.project / name).write_text(text)

    def baked(self, name):
        """The baked file of a declared picture."""
        return self.images / f"{name}.png.pixels"

    def bake(self):
        """Runs the baker as the build does, with a cache of its own."""
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.project / "cache")}
        command = [sys.executable, "art/bake.py"]
        return subprocess.run(command, cwd=self.project, env=environment, capture_output=True, text=True)

    def test_follows_a_changed_table_and_leaves_the_rest_alone(self):
        self.bake()
        untouched = self.baked("c").stat().st_ino
        self.write("assets/data/swatches.json", '[["a", "white"], ["c", "lime"]]')
        self.assertIn("rendering 1 ", self.bake().stdout)
        image = pixels.decode(self.baked("a").read_bytes())
        self.assertEqual((image.size, image.getpixel((0, 0))), ((6, 4), (255, 255, 255, 255)))
        self.assertFalse(self.baked("b").exists())
        self.assertEqual(self.baked("c").stat().st_ino, untouched)

    def test_restores_lost_files_from_the_cache(self):
        self.bake()
        shutil.rmtree(self.images)
        self.assertEqual(self.bake().stdout, "")
        self.assertTrue(self.baked("a").exists())

    def test_replaces_what_an_older_bake_wrote_under_the_declared_names(self):
        self.bake()
        ledger_file = self.project / "build/assets/.baked.json"
        ledger = json.loads(ledger_file.read_text())
        for record in ledger.values():
            record["inputs"] = {file: None for file in record["inputs"]}
            record["files"] = [[path, key] for path, key, _ in record["files"]]
        ledger_file.write_text(json.dumps(ledger))
        (self.images / "a.png").write_bytes(b"an older bake")
        self.bake()
        self.assertFalse((self.images / "a.png").exists())
        self.assertTrue(self.baked("a").exists())

    def test_draws_a_large_picture_in_layers_and_strips_that_meet_without_a_seam(self):
        from baker import render

        self.write("art/area/large.py", LARGE)
        self.bake()
        sys.path.insert(0, str(self.project / "art/area"))
        self.addCleanup(sys.path.remove, str(self.project / "art/area"))
        module = __import__("large")
        for asset, parts, name in ((module.large(), 3, "large"), (module.layers(), 6, "layers")):
            self.assertEqual(render.part_count(asset), parts)
            whole = numpy.asarray(render._rasterise(asset), dtype=int)
            baked = numpy.asarray(pixels.decode(self.baked(name).read_bytes()), dtype=int)
            self.assertEqual(baked.shape, whole.shape)
            self.assertLessEqual(numpy.abs(baked - whole).max(), 8)

    def test_refuses_a_path_declared_twice(self):
        self.write("art/other/copy.py", SWATCHES)
        result = self.bake()
        self.assertEqual(result.returncode, 1)
        self.assertIn("image/a.png is declared twice, by area.swatches and by other.copy", result.stderr)


class ProgressTest(unittest.TestCase):
    """A long bake never stays silent, and a short one adds nothing to the log."""

    class Stream(io.StringIO):
        def __init__(self, is_terminal):
            super().__init__()
            self.is_terminal = is_terminal

        def isatty(self):
            return self.is_terminal

    def advance(self, is_terminal, steps):
        """Counts files done, (seconds, files) at a step, out of four, and returns what was printed."""
        stream, times = self.Stream(is_terminal), iter([0, *(seconds for seconds, _ in steps)])
        progress = Progress(4, stream, clock=lambda: next(times))
        for _, files in steps:
            progress.advance(files)
        progress.finish()
        return stream.getvalue()

    def test_a_line_every_few_seconds_elsewhere(self):
        waiting = self.advance(False, [(1, 1), (3, 0), (6, 0), (7, 1), (11, 1), (12, 0), (16, 1)])
        self.assertEqual(waiting, "art: 1/4 files\nart: 3/4 files\n")
        self.assertEqual(self.advance(False, [(1, 1), (2, 1), (3, 1), (4, 1)]), "")

    def test_a_bar_on_a_terminal(self):
        printed = self.advance(True, [(1, 1), (2, 0), (9, 1), (10, 2)])
        self.assertTrue(printed.startswith("\rart: [#######" + "." * 23 + "] 1/4\r"), printed)
        self.assertTrue(printed.endswith("\rart: [" + "#" * 30 + "] 4/4\n"), printed)


if __name__ == "__main__":
    unittest.main()
