#!/usr/bin/env python3
"""Runs `rollway --headless --frames 120` on a fresh folder per country: a player under the consent rules
stores OptOut (2) for the three answers and waits at the consent popup; anyone else goes on to the game."""

import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ANSWERS = ("Corvel.Gdpr.Consent.Advertising", "Corvel.Gdpr.Consent.Analytics", "Corvel.Gdpr.Consent.Age")
# Written only once the game scene has started.
GAME_KEY = "Game.Skin.Selected.Marble"


def keys(folder: Path) -> dict:
    with sqlite3.connect(folder / "preferences.db") as db:
        return {key: (i if kind == 0 else s) for key, kind, i, s in db.execute("SELECT key, type, i, s FROM prefs")}


def run(program: str, country: str) -> tuple[dict, str] | None:
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([program, "--headless", "--frames", "120", "--fps", "60", "--country", country,
                                 "--data-dir", folder], capture_output=True, text=True, timeout=120)
        if result.returncode != 0:
            print(f"{country}: exited {result.returncode}:\n{result.stderr}")
            return None
        return keys(Path(folder)), result.stdout + result.stderr


def main() -> int:
    program = sys.argv[1]
    failures = 0
    for country, answer, plays in (("DE", 2, False), ("US", 0, True)):
        outcome = run(program, country)
        if outcome is None:
            failures += 1
            continue
        stored, log = outcome
        answers = [stored.get(key) for key in ANSWERS]
        if answers != [answer] * 3:
            print(f"{country}: answers {answers}, expected {[answer] * 3}")
            failures += 1
        if (GAME_KEY in stored) != plays:
            print(f"{country}: the game {'did not start' if plays else 'started without consent'}")
            failures += 1
        if "GdprPopup but was null" in log:
            print(f"{country}: the consent popup is missing:\n{log}")
            failures += 1
    print("passed" if failures == 0 else f"{failures} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
