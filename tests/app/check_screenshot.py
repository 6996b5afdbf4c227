#!/usr/bin/env python3
"""Runs `rollway --frames 30 --screenshot FILE` on SDL's offscreen driver and checks the PNG it writes."""

import os
import struct
import subprocess
import sys
import tempfile
from pathlib import Path


def main() -> int:
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        shot = Path(folder) / "out.png"
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")
        result = subprocess.run([program, "--frames", "30", "--fps", "60", "--screenshot", str(shot),
                                 "--data-dir", str(Path(folder) / "data")],
                                capture_output=True, text=True, timeout=120, env=env)
        if result.returncode != 0:
            print(f"rollway exited {result.returncode}:\n{result.stderr[-4000:]}")
            return 1
        data = shot.read_bytes() if shot.exists() else b""
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            print("no PNG was written")
            return 1
        width, height = struct.unpack(">II", data[16:24])
        if (width, height) != (540, 960):
            print(f"the screenshot is {width} x {height}, not 540 x 960")
            return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
