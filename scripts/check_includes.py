"""Fails when an include runs against the order of docs/architecture.md. Run it from the project's root."""

import re
import sys
from pathlib import Path

LAYERS = ["base", "platform", "engine", "data", "runtime", "ui", "scenes", "app"]
ALLOWED = {layer: LAYERS[: i + 1] for i, layer in enumerate(LAYERS)}
ALLOWED["data"] = ["base", "data"]
ALLOWED["standin"] = ["base", "data", "standin"]
INCLUDE = re.compile(r'#include ([<"])(.+?)[>"]')


def fault_of(file, bracket, included):
    own = file.parts[1:] if file.parts[0] == "src" else file.parts
    other = included.split("/")
    if bracket == "<":
        is_standard = "." not in included
        return "a header includes a library" if file.suffix == ".h" and not is_standard else None
    if other[0] not in ALLOWED[own[0]]:
        return f"{own[0]} includes {other[0]}"
    if own[0] == other[0] == "scenes" and own[1] != other[1]:
        return f"the area {own[1]} includes {other[1]}"
    return None


def faults():
    for file in sorted([*Path("src").rglob("*"), *Path("standin").rglob("*")]):
        if file.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if (match := INCLUDE.match(line)) and (fault := fault_of(file, *match.groups())):
                yield f"{file}:{number}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
