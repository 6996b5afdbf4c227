"""Bad declarations stop the generator with a message naming the file, the line and the fault."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
GENERATOR = ROOT / "tools" / "entitygen" / "entitygen.py"


def run(*texts: str) -> subprocess.CompletedProcess:
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for i, text in enumerate(texts):
            path = Path(folder) / f"C{i}.components"
            path.write_text(text, encoding="utf-8")
            paths.append(str(path))
        return subprocess.run([sys.executable, str(GENERATOR), "--list", *paths], capture_output=True, text=True)


class BadDeclarationTest(unittest.TestCase):
    CASES = {
        "duplicate component": ("context A\ncomponent X\ncomponent X\n", "C0.components:3: duplicate component 'X'"),
        "unknown field type": ("context A\ncomponent X : Value Widget\n", "C0.components:2: unknown field type 'Widget'"),
        "two index fields": ("context A\ncomponent X : A int index, B int index\n", "two index fields"),
        "duplicate field": ("context A\ncomponent X : A int, A float\n", "duplicate field 'A'"),
        "bad mark": ("context A\ncomponent X event(Sometimes,Added,0)\n", "bad event mark"),
        "listener clash": ("context A\ncomponent X event(Any,Added,0)\ncomponent AnyXListener\n", "clashes"),
        "no context": ("component X\n", "the first directive must be 'context <Name>'"),
    }

    def test_each_fault_is_reported(self):
        for name, (text, message) in self.CASES.items():
            with self.subTest(name):
                result = run(text)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(message, result.stderr)

    def test_shared_component_must_match_in_every_context(self):
        a = "context A\ncomponent D contexts(A,B) cleanup(DestroyEntity)\n"
        b = "context B\ncomponent D contexts(A,B)\n"
        result = run(a, b)
        self.assertEqual(result.returncode, 1)
        self.assertIn("must be declared identically in B", result.stderr)

    def test_valid_declarations_list_every_family(self):
        result = run("context A\ntype Name = std::string\ncomponent X unique event(Any,Added,0) cleanup(DestroyEntity) : Value Name\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        for family in ("AComponents.hpp", "AEntity.cpp", "AMatcher.cpp", "AContext.cpp", "AEventSystems.cpp",
                       "ACleanupSystems.cpp", "AComponentsLookup.cpp", "AListeners.hpp"):
            self.assertIn(f"model/a/{family}", result.stdout)


if __name__ == "__main__":
    unittest.main()
