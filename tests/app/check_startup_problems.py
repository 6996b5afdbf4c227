#!/usr/bin/env python3
"""Runs `rollway --headless` on broken inputs and checks the line each one must print on stderr.

Each case prepares a fresh data folder (and, when it needs one, a copied assets folder), runs the
program and expects an exit status and a line of stderr that contains every given piece. A case that
cannot be made on this machine returns None and counts as skipped.
"""

import os
import pwd
import select
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
TIMEOUT = 120


def run(program, args, data, **options):
    return subprocess.run([program, "--headless", "--frames", "30", "--fps", "60", "--data-dir", str(data), *args],
                          capture_output=True, text=True, timeout=TIMEOUT, **options)


def garbage_store(program, work):
    (work / "data").mkdir()
    (work / "data" / "preferences.db").write_bytes(b"not a database " * 300)
    return run(program, [], work / "data")


def broken_level(program, work):
    shutil.copytree(ASSETS, work / "assets")
    (work / "assets" / "levels" / "level3.json").write_text('{"Points": [')
    return run(program, ["--assets", str(work / "assets")], work / "data")


def scenes_without_the_game(program, work):
    shutil.copytree(ASSETS, work / "assets")
    (work / "assets" / "config" / "SceneConfig.json").write_text('{"StartIndex": 2, "EndIndex": 3}')
    return run(program, ["--assets", str(work / "assets")], work / "data")


def foreign_lock(program, work):
    (work / "data").mkdir()
    other = sqlite3.connect(work / "data" / "preferences.db", isolation_level=None)
    other.execute("PRAGMA journal_mode=WAL")
    other.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, i INTEGER, s TEXT)")
    other.execute("BEGIN IMMEDIATE")
    try:
        return run(program, [], work / "data")
    finally:
        other.execute("ROLLBACK")
        other.close()


def read_only_folder(program, work):
    """Saved progress in a folder the player cannot write, named with a double slash ("//tmp/...")."""
    data = work / "data"
    saved = run(program, [], data)
    if saved.returncode != 0:
        return saved
    (data / "rollway.lock").unlink()
    # Write protection means nothing to root: the program runs as "nobody", owning the folder.
    identity = {}
    if os.geteuid() == 0:
        try:
            nobody = pwd.getpwnam("nobody")
        except KeyError:
            return None
        for path in [work, *work.rglob("*")]:
            os.lchown(path, nobody.pw_uid, nobody.pw_gid)
        identity = {"user": nobody.pw_uid, "group": nobody.pw_gid, "extra_groups": []}
    data.chmod(0o555)
    try:
        return run(program, [], "/" + str(data), **identity)
    except PermissionError:
        return None
    finally:
        data.chmod(0o755)


def second_instance(program, work):
    data = work / "data"
    first = subprocess.Popen([program, "--headless", "--data-dir", str(data)], stderr=subprocess.PIPE, text=True)
    try:
        # The first program holds the folder before it says anything at all.
        ready, _, _ = select.select([first.stderr], [], [], TIMEOUT)
        if not ready or not first.stderr.readline():
            raise RuntimeError("the first program said nothing")
        return run(program, [], data)
    finally:
        first.terminate()
        try:
            first.wait(timeout=30)
        except subprocess.TimeoutExpired:
            first.kill()
            first.wait()


CASES = [
    # name, how to run it, exit status, for each line that must be on stderr the pieces it contains
    ("garbage preferences.db", garbage_store, 0, [["[ERROR] SqlitePreferenceStore:", "is unusable", "moved it to"]]),
    ("three-letter country", lambda p, w: run(p, ["--country", "DEU"], w / "data"), 2,
     [["--country needs a two-letter country code, not 'DEU'"]]),
    ("unknown language", lambda p, w: run(p, ["--language", "Klingon"], w / "data"), 0,
     [["[WARN]", 'Ignoring language override "Klingon"']]),
    ("broken level", broken_level, 0, [["[ERROR]", "level3"]]),
    ("scenes without the game scene", scenes_without_the_game, 1,
     [["rollway:", "SceneConfig.json: field 'StartIndex' must be 1, the game scene"]]),
    ("second program on the folder", second_instance, 1, [["is in use by another Rollway"]]),
    ("read-only data folder", read_only_folder, 0,
     [["rollway: cannot create", "rollway.lock: Permission denied", "progress made in this run will not be saved"],
      ["[ERROR] SqlitePreferenceStore:", "can be read but not written"]]),
    ("another program locks the store", foreign_lock, 0,
     [["[WARN]", "is locked by another program"], ["[ERROR]", "could not be saved"]]),
    ("level past the last", lambda p, w: run(p, ["--level", "500"], w / "data"), 2,
     [["--level 500 is past the last level"]]),
    ("screenshot of a headless run", lambda p, w: run(p, ["--screenshot", str(w / "shot.png")], w / "data"), 2,
     [["--screenshot needs a window"]]),
]


def main() -> int:
    program = sys.argv[1]
    failed = skipped = 0
    for name, action, status, expected in CASES:
        with tempfile.TemporaryDirectory() as folder:
            result = action(program, Path(folder))
        if result is None:
            skipped += 1
            print(f"{name}: skipped, no unprivileged account to run it as")
            continue
        lines = result.stderr.splitlines()
        missing = [pieces for pieces in expected if not any(all(piece in line for piece in pieces) for line in lines)]
        if result.returncode != status or missing:
            failed += 1
            print(f"{name}: exit {result.returncode} (expected {status}); no stderr line with {missing}:\n"
                  f"{result.stderr}")
    print(f"{len(CASES) - failed - skipped} passed, {failed} failed, {skipped} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
