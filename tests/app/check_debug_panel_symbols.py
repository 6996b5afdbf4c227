#!/usr/bin/env python3
"""Checks whether the program's symbol table holds the debug panel: present in a debug build, absent
from every other. The program's own `main` must be listed, so that a stripped program cannot pass
the absence check by showing nothing at all."""

import subprocess
import sys

PANEL = "DebugPanel"


def main() -> int:
    nm, program, expected = sys.argv[1], sys.argv[2], sys.argv[3]
    result = subprocess.run([nm, "-C", program], capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        print(f"nm failed ({result.returncode}): {result.stderr[-2000:]}")
        return 1
    names = result.stdout.splitlines()
    if not any(line.split()[-1:] == ["main"] for line in names):
        print("the program lists no main: its symbols cannot be checked")
        return 1
    panel = [line for line in names if PANEL in line]
    if expected == "present" and not panel:
        print(f"no {PANEL} symbol in {program}")
        return 1
    if expected == "absent" and panel:
        print(f"{len(panel)} {PANEL} symbols in {program}, e.g. {panel[0]}")
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
