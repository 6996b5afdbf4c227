#!/usr/bin/env python3
"""Runs `rollway --headless --frames 30 --data-dir D` twice on a fresh folder and checks the saved keys and
the line that tells when the main menu showed."""

import re
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

EXPECTED = {
    "Corvel.Vibration.Enabled": 1,
    "Corvel.Session.FirstSession": 0,
    "Corvel.Theme.Id": "Default",
    "Game.Currency": 0,
    "Corvel.Ads.InterstitialsSeen": 0,
    "Corvel.Gdpr.Consent.Advertising": 0,
    "Corvel.Gdpr.Consent.Analytics": 0,
    "Corvel.Gdpr.Consent.Age": 0,
}


def keys(folder: Path) -> dict:
    with sqlite3.connect(folder / "preferences.db") as db:
        return {key: (i if kind == 0 else s) for key, kind, i, s in db.execute("SELECT key, type, i, s FROM prefs")}


def main() -> int:
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        for run in (1, 2):
            result = subprocess.run([program, "--headless", "--frames", "30", "--fps", "60", "--data-dir", folder],
                                    capture_output=True, text=True, timeout=120)
            if result.returncode != 0:
                print(f"run {run} exited {result.returncode}:\n{result.stderr}")
                return 1
            # A newcomer's wait is told in the log, with the frame it ended in.
            if not re.search(r"Main menu shown \d+\.\d\d s after start, in frame \d+", result.stdout + result.stderr):
                print(f"run {run}: no line tells when the main menu showed:\n{result.stdout}{result.stderr}")
                return 1
            stored = keys(Path(folder))
            for key, value in EXPECTED.items():
                if stored.get(key) != value:
                    print(f"run {run}: {key} is {stored.get(key)!r}, expected {value!r}")
                    return 1
            if "Corvel.Localization.Language" not in stored or "Corvel.Audio.Muted" in stored:
                print(f"run {run}: unexpected language or muted keys: {stored}")
                return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
