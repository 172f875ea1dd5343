#!/usr/bin/env python3
"""The include check of ./test, run on small checkouts that each break one rule."""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "check-layers"

ARCHITECTURE = """\
# Architecture

## Layers

| folder | library | what it holds |
|---|---|---|
| `platform/` | `p` | the system |
| `engine/` | `e` | the engine |
| `creature/`, `content/` | `g` | the game |
| `app/` | `a` | main |

Nothing includes `content` or `app` from above.
Only `engine/` and `platform/` include SDL, GL and the like.

## Build
"""


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        self.write("docs/architecture.md", ARCHITECTURE)
        for folder in ("platform/files", "engine/scene", "creature/model", "creature/parts", "content/look", "app"):
            name = folder.split("/")[-1]
            self.write(f"src/{folder}/{name}.h", "#pragma once\n")
            self.write(f"tests/{folder}/{name}_test.cpp", f'#include "{folder}/{name}.h"\n')

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))

    def run_check(self):
        result = subprocess.run([sys.executable, str(SCRIPT), str(self.root)], capture_output=True, text=True)
        return result.returncode, result.stdout.splitlines()

    def test_a_tree_that_keeps_every_rule_passes_silently(self):
        self.write("src/engine/scene/world.cpp", '#include "engine/scene/scene.h"\n#include "platform/files/files.h"\n'
                   "#include <SDL2/SDL.h>\n#include <glm/vec3.hpp>\n#include <vector>\n")
        self.write("src/content/look/look.cpp", '#include "creature/model/model.h"\n#include <fmt/format.h>\n')
        self.write("tests/creature/model/model_test.cpp", '#include "content/look/look.h"\n#include <SDL.h>\n')
        self.assertEqual(self.run_check(), (0, []))

    def test_each_broken_rule_is_one_line_with_file_line_and_rule(self):
        cases = [
            ("src/platform/files/files.cpp", '// a\n#include "engine/scene/scene.h"\n',
             "src/platform/files/files.cpp:2: includes \"engine/scene/scene.h\": platform/ includes only from its own layer and those below it, not engine/"),
            ("src/creature/model/model.cpp", '#include "content/look/look.h"\n',
             "src/creature/model/model.cpp:1: includes \"content/look/look.h\": nothing includes content/ from above"),
            ("src/creature/parts/parts.cpp", "#include <SDL2/SDL.h>\n",
             "src/creature/parts/parts.cpp:1: includes <SDL2/SDL.h>: only engine/ and platform/ include SDL"),
            ("src/engine/scene/x.cpp", '#include "engine/scene/missing.h"\n',
             "src/engine/scene/x.cpp:1: includes \"engine/scene/missing.h\", which is not a file under src/"),
            ("tests/engine/scene/scene_test.cpp", '#include "app/app.h"\n',
             "tests/engine/scene/scene_test.cpp:1: includes \"app/app.h\": the tests of engine/ use only its layer and those below it, not app/"),
        ]
        for path, text, line in cases:
            with self.subTest(path=path):
                original = (self.root / path).read_text() if (self.root / path).exists() else None
                self.write(path, text)
                self.assertEqual(self.run_check(), (1, [line]))
                if original is None:
                    (self.root / path).unlink()
                else:
                    self.write(path, original)

    def test_headers_of_two_folders_that_include_each_other_are_a_cycle_but_sources_are_not(self):
        self.write("src/creature/model/model.cpp", '#include "creature/parts/parts.h"\n')
        self.write("src/creature/parts/parts.cpp", '#include "creature/model/model.h"\n')
        self.assertEqual(self.run_check(), (0, []))
        self.write("src/creature/model/model.h", '#pragma once\n#include "creature/parts/parts.h"\n')
        self.write("src/creature/parts/parts.h", '#pragma once\n#include "creature/model/model.h"\n')
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        self.assertEqual(lines, [
            "src/creature/model/model.h:2: includes creature/parts/, closing the header cycle creature/model -> creature/parts -> creature/model",
            "src/creature/parts/parts.h:2: includes creature/model/, closing the header cycle creature/model -> creature/parts -> creature/model",
        ])

    def test_a_folder_with_code_needs_tests_of_its_own(self):
        (self.root / "tests/creature/parts/parts_test.cpp").unlink()
        self.write("tests/creature/parts/helper.h", "#pragma once\n")
        self.write("src/content/look/deeper/shade.h", "#pragma once\n")
        self.assertEqual(self.run_check(), (1, ["src/creature/parts/: has no tests: tests/creature/parts/ holds no *_test.cpp"]))
        (self.root / "tests/app/app_test.cpp").unlink()
        self.write("src/app/common/common.h", "#pragma once\n")
        self.write("tests/app/common/common_test.cpp", "\n")
        self.assertEqual(self.run_check()[1][0], "src/app/: has no tests: tests/app/ holds no *_test.cpp")

    def test_an_unreadable_table_or_a_folder_outside_it_is_reported(self):
        self.write("src/server/rules/rules.cpp", "int x;\n")
        self.write("tests/server/rules/rules_test.cpp", "\n")
        self.assertEqual(self.run_check(), (1, ["src/server/rules/rules.cpp:1: 'server/' is not in the layer table of docs/architecture.md"]))
        self.write("docs/architecture.md", "# Architecture\n\nNo table here.\n")
        code, lines = self.run_check()
        self.assertEqual(code, 2)
        self.assertEqual(len(lines), 1)
        self.assertIn("cannot read the layer table", lines[0])


if __name__ == "__main__":
    unittest.main()
