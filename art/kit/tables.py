"""The game's data tables, for art that follows their rows. A module is baked again when its table changes."""

import json
from pathlib import Path

_DATA = Path(__file__).resolve().parents[2] / "assets" / "data"


def rows(table):
    """The rows of assets/data/<table>.json."""
    return json.loads((_DATA / f"{table}.json").read_text(encoding="utf-8"))
