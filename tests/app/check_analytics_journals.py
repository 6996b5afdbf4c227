#!/usr/bin/env python3
"""Runs `rollway --headless --frames 120` on a fresh data folder and reads what the analytics stand-ins
recorded: every line of analytics/*.jsonl is JSON, the consent switches and the start of the session are
there, no back end heard of a bundle mismatch, and neither the journals nor the program's output hold a
configured key. When the program takes --assets, the run uses a copy of the assets whose service
configuration holds fake keys and whose application configuration names another identifier, which the
desktop then reports as its own."""

import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

FAKE_KEYS = {
    "AdjustAppToken": "FAKEAPPTOKEN7781",
    "AdjustAdClicked": "FAKECLICKTOKEN",
    "AdjustAdWatched": "FAKEWATCHTOKEN",
    "AdjustLevelComplete": "FAKELEVELTOKEN",
    "MaxSdkKey": "FAKEMAXSDKKEY3345",
    "AndroidBannerAdUnitId": "FAKEBANNERUNIT",
    "AndroidInterstitialAdUnitId": "FAKEINTERUNIT",
    "AndroidRewardedAdUnitId": "FAKEREWARDUNIT",
    "AdjustSecretId": 918273645,
    "AdjustSecretInfo1": 1122334455,
    "AdjustSecretInfo2": 2233445566,
    "AdjustSecretInfo3": 3344556677,
    "AdjustSecretInfo4": 4455667788,
}
FAKE_PUSH_TOKEN = "FAKEPUSHTOKEN9911"
OTHER_APP_ID = "com.example.rollway.copy"

# (journal, call, event name or None): what the start of a session sends with consent.
EXPECTED = [
    ("attribution", "start", None),
    ("attribution", "setEnabled", None),
    ("attribution", "sendFirstPackages", None),
    ("app-events", "initialized", None),
    ("app-events", "logAppEvent", "session_start"),
    ("app-analytics", "setAnalyticsCollectionEnabled", None),
    ("app-analytics", "setCrashCollectionEnabled", None),
    ("app-analytics", "logEvent", "login"),
    ("app-analytics", "activate", None),
    ("engine-analytics", "setEnabled", None),
    ("engine-analytics", "setLimitUserTracking", None),
    ("engine-analytics", "customEvent", "session_start"),
]


def fake_assets(program: str, folder: Path) -> Path | None:
    usage = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=60).stdout
    if "--assets" not in usage:
        return None
    source = Path(__file__).resolve().parents[2] / "assets"
    assets = folder / "assets"
    shutil.copytree(source, assets)
    service_file = assets / "config" / "ServiceConfig.json"
    service = json.loads(service_file.read_text())
    service.update(FAKE_KEYS)
    service_file.write_text(json.dumps(service, indent=2))
    script_file = assets / "config" / "AnalyticsStandIns.json"
    script = json.loads(script_file.read_text())
    script["PushToken"] = FAKE_PUSH_TOKEN
    script_file.write_text(json.dumps(script, indent=2))
    app_file = assets / "config" / "AppConfig.json"
    app = json.loads(app_file.read_text())
    app["AppId"] = OTHER_APP_ID
    app_file.write_text(json.dumps(app, indent=2))
    return assets


def main() -> int:
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as temp:
        folder = Path(temp)
        data = folder / "data"
        command = [program, "--headless", "--frames", "120", "--fps", "60", "--data-dir", str(data)]
        assets = fake_assets(program, folder)
        if assets is not None:
            command += ["--assets", str(assets)]
        result = subprocess.run(command, capture_output=True, text=True, timeout=300)
        if result.returncode != 0:
            print(f"rollway exited {result.returncode}:\n{result.stderr}")
            return 1
        secrets = [str(v) for v in FAKE_KEYS.values()] + [FAKE_PUSH_TOKEN] if assets is not None else []
        failures = []
        journals = {}
        for file in sorted((data / "analytics").glob("*.jsonl")):
            lines = []
            for number, text in enumerate(file.read_text().splitlines(), 1):
                try:
                    lines.append(json.loads(text))
                except json.JSONDecodeError as error:
                    failures.append(f"{file.name}:{number} is not JSON ({error}): {text}")
                failures += [f"{file.name}:{number} holds a configured key" for s in secrets if s in text]
            journals[file.stem] = lines
        for journal, call, name in EXPECTED:
            if not any(line.get("call") == call and (name is None or line.get("name") == name)
                       for line in journals.get(journal, [])):
                failures.append(f"{journal}.jsonl has no {call} {name or ''}".rstrip())
        failures += [f"{journal}.jsonl reports a bundle mismatch" for journal, lines in journals.items()
                     if any(line.get("name") == "bundle_mismatch" for line in lines)]
        output = result.stdout + result.stderr
        failures += ["the program's output holds a configured key" for s in secrets if s in output]
        if failures:
            print("\n".join(failures))
            return 1
    print("1 passed, 0 failed" + ("" if assets is not None else " (without fake keys: the program has no --assets)"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
