#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/check-layers on scratch copies of the tree with problems planted in them.

Usage: CheckLayersTest.py ROOT (the repository whose src/, ARCHITECTURE.md and script are used)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = None


def insert_line(path, line, after):
    """Puts line into the file at path after its line number after (0: at the top)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines(keepends=True)
    lines.insert(after, line + "\n")
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(lines)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def replace_in(path, old, new):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    assert old in text, f"{old!r} is not in {path}"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new))


# Each case plants something in a copy of the tree (given its root) and says what the check must
# report: None for a pass, else words every one of which its error output holds.
CASES = [
    ("a back include in the model names the file, the line and both folders",
     lambda t: insert_line(f"{t}/src/core/map/Block.h", '#include "core/edit/Selection.h"', 2),
     ["src/core/map/Block.h:3:", "core/map may not include core/edit"]),
    ("core reaching into the shell",
     lambda t: insert_line(f"{t}/src/core/format/ByteIo.h", '#include "shell/app/CT7WinApp.h"', 2),
     ["src/core/format/ByteIo.h:3:", "core/format may not include shell"]),
    ("the map view reaching up into Cube Edit",
     lambda t: insert_line(f"{t}/src/shell/view/CT7WinView.cpp",
                           '#include "shell/cubeedit/CCubeEditDlg.h"', 1),
     ["src/shell/view/CT7WinView.cpp:2:", "shell/view may not include shell/cubeedit"]),
    ("the dialogs reaching up into the document",
     lambda t: insert_line(f"{t}/src/shell/dialogs/QtDocumentUi.cpp",
                           '#include "shell/document/CT7WinDoc.h"', 1),
     ["src/shell/dialogs/QtDocumentUi.cpp:2:", "shell/dialogs may not include shell/document"]),
    ("render reaching into the command line tool",
     lambda t: insert_line(f"{t}/src/render/MapPicker.cpp", '#include "cli/MapInput.h"', 1),
     ["src/render/MapPicker.cpp:2:", "render may not include cli"]),
    ("a back include written relative to the file",
     lambda t: insert_line(f"{t}/src/core/map/CityMap.cpp", '#include "../document/MapEdit.h"', 1),
     ["src/core/map/CityMap.cpp:2:", "core/map may not include core/document"]),
    ("a folder of sources missing from the list",
     lambda t: write(f"{t}/src/core/extra/Extra.h", '#include "core/map/Block.h"\n'),
     ["src/core/extra:", "does not list"]),
    ("a listed folder that does not exist",
     lambda t: replace_in(f"{t}/ARCHITECTURE.md", "\n<!-- folder order: end -->",
                          "\n99. `tools`\n<!-- folder order: end -->"),
     ["src/tools", "does not exist"]),
    ("a document without the marked list",
     lambda t: replace_in(f"{t}/ARCHITECTURE.md", "<!-- folder order: begin -->", ""),
     ["no list between"]),
    ("includes down the order and within a folder pass",
     lambda t: write(f"{t}/src/shell/app/Extra.cpp",
                     '#include "core/map/Block.h"\n#include "render/MapPicker.h"\n'
                     '#include "shell/app/CT7WinApp.h"\n#include "CT7WinApp.h"\n'),
     None),
    ("includes of files not under src/ are not checked",
     lambda t: insert_line(f"{t}/src/core/map/Block.h",
                           '#include "gtest/gtest.h"\n#include "ui_CAboutDlg.h"', 2),
     None),
]


class CheckLayersTest(unittest.TestCase):
    def run_check(self, root):
        return subprocess.run([os.path.join(ROOT, "scripts", "check-layers"), root],
                              capture_output=True, text=True)

    def test_the_tree_follows_the_order(self):
        result = self.run_check(ROOT)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_planted_problems(self):
        for name, plant, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as scratch:
                shutil.copytree(os.path.join(ROOT, "src"), os.path.join(scratch, "src"))
                shutil.copy(os.path.join(ROOT, "ARCHITECTURE.md"), scratch)
                plant(scratch)
                result = self.run_check(scratch)
                if expected is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    continue
                self.assertEqual(result.returncode, 1, result.stdout)
                for words in expected:
                    self.assertIn(words, result.stderr)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    ROOT = os.path.abspath(sys.argv.pop())
    unittest.main()
