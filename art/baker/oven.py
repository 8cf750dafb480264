"""Brings an output folder up to date with the art modules, doing as little as it can.

A ledger in the folder records, for each module, the stamps of its inputs and, for each file that it declared,
its content key and the name that it was written under. A module runs again only when that record no longer
holds, and a file is rendered only when the shared cache lacks its key.
"""

import contextlib
import json
import multiprocessing
import os
import sys
import time
import traceback

from baker.files import cache_entry, stamp, write_atomically
from baker.modules import find_modules, run_module
from baker.pixels import file_name

LEDGER = ".baked.json"


class BakeError(Exception):
    """A fault in the art sources, worded for the person who has to mend it."""


def bake(root, out):
    """Bakes the modules under `root` into `out` and returns the paths of all declared files."""
    previous = _read_ledger(out)
    names = find_modules(root)
    ledger = {name: previous[name] for name in names if name in previous and _holds(previous[name], out)}
    stale = [name for name in names if name not in ledger]
    if not stale and ledger == previous:
        return list(_keys_by_path(ledger))

    assets = {}
    for name, (inputs, declared) in zip(stale, _run_modules(root, stale)):
        files = [[asset.path, key, file_name(asset.path)] for key, asset in declared]
        ledger[name] = {"inputs": inputs, "files": files}
        assets.update(declared)
    keys, previous_keys = _keys_by_path(ledger), _keys_by_path(previous)
    changed = {
        key: asset
        for key, asset in assets.items()
        if previous_keys.get(asset.path) != key or not (out / file_name(asset.path)).exists()
    }
    _fill_cache(changed)

    for key, asset in changed.items():
        write_atomically(out / file_name(asset.path), cache_entry(key).read_bytes())
    for file in _written(previous) - _written(ledger):
        (out / file).unlink(missing_ok=True)
    write_atomically(out / LEDGER, json.dumps(ledger).encode())
    return list(keys)


def _read_ledger(out):
    try:
        return json.loads((out / LEDGER).read_bytes())
    except (OSError, ValueError):
        return {}


def _holds(record, out):
    """Whether a module's inputs are as they were and its files are still there."""
    unchanged = all(stamp(file) == known for file, known in record["inputs"].items())
    return unchanged and all((out / _name_on_disk(entry)).exists() for entry in record["files"])


def _name_on_disk(entry):
    # Ledgers of older bakes named no file: each was written under its declared path.
    return entry[2] if len(entry) > 2 else entry[0]


def _written(ledger):
    return {_name_on_disk(entry) for record in ledger.values() for entry in record["files"]}


def _keys_by_path(ledger):
    """The content key of each declared path. Refuses a path that is declared twice."""
    keys, owners = {}, {}
    for name, record in ledger.items():
        for path, key, *_ in record["files"]:
            if path in owners:
                raise BakeError(f"{path} is declared twice, by {owners[path]} and by {name}")
            keys[path], owners[path] = key, name
    return keys


def _run_modules(root, names):
    # A plain fork could happen while the pool's own thread is importing to unpack a result, and the new
    # worker would then wait for ever on the import lock that it inherited.
    with multiprocessing.get_context("forkserver").Pool(maxtasksperchild=1) as pool:
        return pool.starmap(_run_or_explain, [(root, name) for name in names], chunksize=1)


def _run_or_explain(root, name):
    try:
        return run_module(root, name)
    except Exception as error:
        raise BakeError(f"{name} failed\n{traceback.format_exc()}") from error


def _fill_cache(assets):
    missing = [(key, asset) for key, asset in assets.items() if not cache_entry(key).exists()]
    if missing:
        # Imported here because loading the imaging library would slow down every idle build.
        from baker.render import part_count

        # A large picture is drawn in parts at once, layers or strips, each a job of its own; the dearest jobs
        # first, so that none is left to run alone at the end.
        counts = {key: part_count(asset) for key, asset in missing}
        jobs = [(key, asset, index, counts[key]) for key, asset in missing for index in range(counts[key])]
        jobs.sort(key=lambda job: _cost(job[1]) / job[3], reverse=True)
        print(f"art: rendering {len(missing)} files", flush=True)
        progress = Progress(len(missing), sys.stdout)
        parts = {key: {} for key, count in counts.items() if count > 1}
        try:
            # As many workers as this process may use cores, which a container or taskset may limit.
            with multiprocessing.Pool(len(os.sched_getaffinity(0))) as pool:
                results = pool.imap_unordered(_render_job, jobs)
                for _ in jobs:
                    # Large maps take a while each, so the line is also due when none has finished.
                    while (result := _next_within(results, 1)) is None:
                        progress.advance(0)
                    key, index, part = result
                    if key in parts:
                        parts[key][index] = part
                        if len(parts[key]) < counts[key]:
                            progress.advance(0)
                            continue
                        drawn = parts.pop(key)
                        _render_to_cache(key, assets[key], [drawn[each] for each in range(counts[key])])
                    progress.advance()
        finally:
            progress.finish()


def _cost(asset):
    """A guess at the time that an asset takes to render: its pixels, and a sound as much as a large map."""
    if not hasattr(asset, "frames"):
        return float("inf")
    return asset.width * asset.height * sum(bool(frame) for frame in asset.frames)


class Progress:
    """Says how many files are done: as a bar on a terminal, elsewhere as a line every few seconds."""

    EVERY = 5

    def __init__(self, total, stream, clock=time.monotonic):
        self.total, self.done, self.stream, self.clock = total, 0, stream, clock
        self.is_terminal = stream.isatty()
        self.last = clock()

    def advance(self, files=1):
        """Counts more files done; zero files only keeps the line coming."""
        self.done += files
        now = self.clock()
        if self.is_terminal and files:
            filled = self.done * 30 // self.total
            self._say(f"\rart: [{'#' * filled}{'.' * (30 - filled)}] {self.done}/{self.total}", end="")
        elif not self.is_terminal and now - self.last >= self.EVERY and self.done < self.total:
            self.last = now
            self._say(f"art: {self.done}/{self.total} files")

    def finish(self):
        """Ends the bar's line."""
        if self.is_terminal:
            self._say("")

    def _say(self, text, end="\n"):
        print(text, end=end, file=self.stream, flush=True)


def _next_within(results, seconds):
    """The next result, or None if none came within the time."""
    try:
        return results.next(seconds)
    except multiprocessing.TimeoutError:
        return None


def _render_job(job):
    """Renders a whole file into the cache, or returns one part of a picture drawn in several."""
    key, asset, index, count = job
    if count == 1:
        _render_to_cache(key, asset)
        return key, index, None
    # Imported here because loading the imaging library would slow down every idle build.
    from baker.render import render_part

    with _explained(asset):
        return key, index, render_part(asset, index)


def _render_to_cache(key, asset, parts=None):
    from baker.render import render

    with _explained(asset):
        write_atomically(cache_entry(key), render(asset, parts))


@contextlib.contextmanager
def _explained(asset):
    """Words a fault in drawing the asset for the person who has to mend it."""
    try:
        yield
    except Exception as error:
        raise BakeError(f"{asset.path} could not be rendered: {error!r}") from error
