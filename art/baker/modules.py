"""Finds the art modules and runs one, noting what it declares and which files it depends on."""

import hashlib
import importlib
import os
import sys
from pathlib import Path

from baker.files import stamp

NOT_AREAS = ("baker", "kit")
RENDERER = Path(__file__).with_name("render.py")


def find_modules(root):
    """The dotted names of all modules art/<area>/*.py."""
    files = sorted(root.glob("*/*.py"))
    return [f"{file.parent.name}.{file.stem}" for file in files if file.parent.name not in NOT_AREAS]


def run_module(root, name):
    """Returns the stamps of the module's inputs, and its assets as (content key, asset) pairs.

    It needs a process of its own: it takes everything that the process imports or opens for an input.
    """
    opened = set()
    sys.addaudithook(lambda event, arguments: event == "open" and opened.add(arguments[0]))
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(root))
    module = importlib.import_module(name)
    pictures = list(module.pictures()) if hasattr(module, "pictures") else []
    sounds = list(module.sounds()) if hasattr(module, "sounds") else []

    imported = {getattr(each, "__file__", None) for each in sys.modules.values()}
    inputs = _within(root.parent, opened | imported) | {str(RENDERER)}
    renderer = RENDERER.read_bytes()
    # A picture is known by its drawing. A sound is too slow to make for that, so its sources stand for it.
    sources = [Path(file).read_bytes() for file in sorted(inputs)] if sounds else []
    assets = [(_digest(renderer, repr(picture).encode()), picture) for picture in pictures]
    assets += [(_digest(sound.path.encode(), *sources), sound) for sound in sounds]
    return {file: stamp(file) for file in inputs}, assets


def _within(project, files):
    """The absolute names of those files that belong to the project."""
    paths = {Path(file).resolve() for file in files if isinstance(file, (str, os.PathLike))}
    return {str(path) for path in paths if project in path.parents and "__pycache__" not in path.parts}


def _digest(*parts):
    return hashlib.sha256(b"\0".join(parts)).hexdigest()
