#!/usr/bin/env python3
"""Installs the build into a temporary prefix and runs the installed `rollway` from another folder.

The installed program must start on the assets of its own prefix: it runs cleanly, and a level
broken in the installed copy (never in the source tree) is the one it reports.
"""

import subprocess
import sys
import tempfile
from pathlib import Path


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
