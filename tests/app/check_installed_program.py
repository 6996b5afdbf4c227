#!/usr/bin/env python3
"""Installs the build into a temporary prefix and runs the installed `rollway` from another folder.

The installed program must start on the assets of its own prefix: it runs cleanly, and a level
broken in the installed copy (never in the source tree) is the one it reports. The install also
holds a menu entry that desktop-file-validate accepts, naming the installed program and an icon
that the hicolor theme holds as square PNGs of the sizes of their folders.
"""

import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path


def menu_entry_problems(prefix: Path, program: Path) -> list:
    entry = prefix / "share" / "applications" / "rollway.desktop"
    if not entry.is_file():
        return [f"no menu entry at {entry}"]
    validator = shutil.which("desktop-file-validate")
    if validator is None:
        return ["desktop-file-validate is missing (scripts/bootstrap installs desktop-file-utils)"]
    checked = subprocess.run([validator, str(entry)], capture_output=True, text=True)
    # Hints are suggestions; errors and warnings are faults.
    said = checked.stdout + checked.stderr
    if checked.returncode != 0 or "error:" in said or "warning:" in said:
        return [f"desktop-file-validate refuses the menu entry:\n{said}"]
    keys = dict(line.split("=", 1) for line in entry.read_text().splitlines()
                if "=" in line and not line.startswith("#"))
    problems = []
    expected = {"Type": "Application", "Exec": str(program), "Icon": "rollway"}
    for key, value in expected.items():
        if keys.get(key) != value:
            problems.append(f"the menu entry's {key} is {keys.get(key)!r}, not {value!r}")
    if "Game" not in keys.get("Categories", "").split(";"):
        problems.append(f"the menu entry's categories {keys.get('Categories')!r} hold no Game")
    return problems


def icon_problems(prefix: Path) -> list:
    theme = prefix / "share" / "icons" / "hicolor"
    icons = sorted(theme.glob("*/apps/rollway.png"))
    sizes = set()
    problems = []
    for icon in icons:
        folder = icon.parent.parent.name
        data = icon.read_bytes()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            problems.append(f"{icon} is not a PNG image")
            continue
        width, height = struct.unpack(">II", data[16:24])
        if folder != f"{width}x{height}" or width != height:
            problems.append(f"{icon} is {width} x {height}, not the size of its folder {folder}")
            continue
        sizes.add(width)
    for needed in (256, 512):
        if needed not in sizes:
            problems.append(f"no {needed} x {needed} icon under {theme} (found {sorted(sizes)})")
    return problems


def main() -> int:
    cmake, build = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        prefix = work / "prefix"
        install = subprocess.run([cmake, "--install", build, "--prefix", str(prefix)], capture_output=True, text=True)
        if install.returncode != 0:
            print(f"install failed:\n{install.stdout}{install.stderr}")
            return 1
        program = prefix / "bin" / "rollway"
        levels = prefix / "share" / "rollway" / "levels"
        problems = menu_entry_problems(prefix, program) + icon_problems(prefix)
        if problems:
            print("\n".join(problems))
            return 1

        def play():
            return subprocess.run([str(program), "--headless", "--frames", "30", "--data-dir", str(work / "data")],
                                  cwd=work, capture_output=True, text=True, timeout=120)

        clean = play()
        if clean.returncode != 0 or "[ERROR]" in clean.stderr:
            print(f"the installed program did not run cleanly (exit {clean.returncode}):\n{clean.stderr}")
            return 1
        (levels / "level3.json").write_text("{")
        broken = play()
        if not any("[ERROR]" in line and "level3" in line for line in broken.stderr.splitlines()):
            print(f"the installed program did not read its own assets:\n{broken.stderr}")
            return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
