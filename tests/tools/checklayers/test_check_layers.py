"""The layer check fails on an upward include or library dependency and on a library loop, naming the place."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SCRIPT = ROOT / "scripts" / "check-layers"


def run(files: dict) -> subprocess.CompletedProcess:
    with tempfile.TemporaryDirectory() as folder:
        for relative, text in files.items():
            path = Path(folder) / relative
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, str(SCRIPT), folder], capture_output=True, text=True)


class IncludeTest(unittest.TestCase):
    def test_allowed_includes_pass(self):
        cases = {
            "same folder": {"shell/a/A.hpp": '#include "shell/b/B.hpp"\n', "shell/b/B.hpp": ""},
            "earlier folder": {"gameplay/a/A.cpp": '#include "model/game/GameEntity.hpp"\n#include "engine/log/Log.hpp"\n'},
            "beside the file": {"ui/a/A.cpp": '#include "A.hpp"\n', "ui/a/A.hpp": ""},
            "system header": {"model/a/A.cpp": "#include <vector>\n"},
            "tests and benchmarks": {"tests/engine/T.cpp": '#include "app/startup/Application.hpp"\n',
                                     "bench/engine/B.cpp": '#include "tools/levels/LevelRunner.hpp"\n'},
        }
        for name, files in cases.items():
            with self.subTest(name):
                result = run(files)
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertRegex(result.stdout, r"^layers ok: \d+ files, 0 libraries\n$")

    def test_upward_includes_fail_with_file_and_line(self):
        cases = {
            "higher folder": ({"shell/config/C.hpp": '#pragma once\n\n#include "gameplay/skins/Skin.hpp"\n'},
                              'shell/config/C.hpp:3: shell includes gameplay ("gameplay/skins/Skin.hpp")'),
            "engine outside engine": ({"engine/log/L.cpp": '#include "third/party.h"\n'},
                                      'engine/log/L.cpp:1: engine includes third ("third/party.h")'),
            "tests from a layer": ({"app/M.cpp": '#include "tests/support/Fake.hpp"\n'},
                                   'app/M.cpp:1: app includes tests ("tests/support/Fake.hpp")'),
            "relative path upward": ({"model/a/A.h": '#include "../../ui/W.hpp"\n', "ui/W.hpp": ""},
                                     'model/a/A.h:1: model includes ui ("../../ui/W.hpp")'),
        }
        for name, (files, line) in cases.items():
            with self.subTest(name):
                result = run(files)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(line + "\n", result.stdout)
                self.assertIn("layers broken: 1 upward includes", result.stdout)


class LibraryTest(unittest.TestCase):
    BASE = {
        "cmake/Rules.cmake": "add_library(options INTERFACE)\nfunction(f t)\n  add_library(${t} STATIC)\nendfunction()\n",
        "engine/log/CMakeLists.txt": "rollway_library(engine_log DEPS spdlog::spdlog options)\n",
        "model/CMakeLists.txt": "add_library(model STATIC a.cpp)\ntarget_link_libraries(model PUBLIC engine_log options)\n",
    }

    def check(self, extra: dict) -> subprocess.CompletedProcess:
        return run({**self.BASE, **extra})

    def test_downward_dependencies_pass(self):
        result = self.check({"services/t/CMakeLists.txt": "# Time.\nrollway_library(services_t DEPS model engine_log)\n",
                             "tests/model/CMakeLists.txt": "add_library(fakes STATIC f.cpp)\n"
                                                           "target_link_libraries(fakes PRIVATE services_t)\n"})
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(result.stdout, "layers ok: 0 files, 5 libraries\n")

    def test_upward_dependency_fails(self):
        result = self.check({
            "shell/c/CMakeLists.txt": "rollway_library(shell_c DEPS model\n  ui_theme # the theme records\n)\n",
            "ui/theme/CMakeLists.txt": "rollway_library(ui_theme DEPS model)\n",
        })
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("shell/c/CMakeLists.txt:2: shell library shell_c depends on ui library ui_theme\n", result.stdout)

    def test_cycles_fail(self):
        cases = {
            "two libraries": ({
                "gameplay/level/CMakeLists.txt": "rollway_library(gameplay_level DEPS model gameplay_marbles)\n",
                "gameplay/marbles/CMakeLists.txt": "add_library(gameplay_marbles STATIC m.cpp)\n"
                                                   "target_link_libraries(gameplay_marbles\n"
                                                   "  PUBLIC model\n  PRIVATE gameplay_level)\n",
            }, "gameplay/level/CMakeLists.txt:1: library cycle gameplay_level -> gameplay_marbles -> gameplay_level"),
            "three libraries": ({
                "ui/a/CMakeLists.txt": "rollway_library(ui_a DEPS ui_b)\n",
                "ui/b/CMakeLists.txt": "rollway_library(ui_b DEPS ui_c)\n",
                "ui/c/CMakeLists.txt": "rollway_library(ui_c DEPS model ui_a)\n",
            }, "ui/a/CMakeLists.txt:1: library cycle ui_a -> ui_b -> ui_c -> ui_a"),
        }
        for name, (files, line) in cases.items():
            with self.subTest(name):
                result = self.check(files)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(line + "\n", result.stdout)
                self.assertIn("1 library problems", result.stdout)

if __name__ == "__main__":
    unittest.main()
