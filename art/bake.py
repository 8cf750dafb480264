#!/usr/bin/python3
"""Bakes the game's pictures and sounds from the modules in art/<area>/. See art/README.md."""

import argparse
import sys
from pathlib import Path

from baker.oven import BakeError, bake


def parse_arguments():
    """Reads the command line."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument(
        "--out", type=Path, default=Path("build/assets"), metavar="DIR", help="where to bake to"
    )
    parser.add_argument(
        "--sheet", nargs=2, metavar=("GLOB", "FILE"), help="also write a contact sheet, e.g. 'button/*' b.png"
    )
    return parser.parse_args()


def main():
    """Bakes what changed and returns the exit status."""
    arguments = parse_arguments()
    try:
        paths = bake(Path(__file__).resolve().parent, arguments.out)
        if arguments.sheet:
            # Imported here because loading the imaging library would slow down every idle build.
            from baker.contact_sheet import write_contact_sheet

            write_contact_sheet(arguments.out, paths, *arguments.sheet)
    except BakeError as error:
        print(f"art: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
