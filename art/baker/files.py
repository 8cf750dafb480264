"""File helpers: change stamps, atomic writes and the cache that all checkouts share."""

import os
from pathlib import Path


def stamp(path):
    """A value that changes whenever the file does; None when there is no such file."""
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def write_atomically(path, data):
    """Writes the bytes so that no reader ever sees half of them."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def cache_entry(key):
    """Where the rendering with this content key is kept."""
    home = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
    return Path(home, "kingdoms", "art", key[:2], key)
