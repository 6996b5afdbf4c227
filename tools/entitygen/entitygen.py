#!/usr/bin/env python3
"""Generates the C++ entity model from the component declarations of every context.

    entitygen.py --out DIR FILE...    write the generated sources under DIR (unchanged files are kept)
    entitygen.py --list FILE...       print the paths that would be written, one per line
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from declarations import DeclarationError, load  # noqa: E402
from emit import generate  # noqa: E402


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("files", nargs="+", type=Path)
    args = parser.parse_args(argv)
    try:
        files = generate(load(args.files))
    except DeclarationError as error:
        print(f"entitygen: error: {error}", file=sys.stderr)
        return 1
    if args.list:
        print("\n".join(sorted(files)))
        return 0
    if args.out is None:
        parser.error("--out or --list is required")
    for relative, text in files.items():
        path = args.out / relative
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
