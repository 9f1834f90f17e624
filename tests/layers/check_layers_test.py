#!/usr/bin/env python3
"""The layer check on a copy of the sources with one include changed: each
change is a fault the check must name, and the sources as they stand
pass."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(sys.argv.pop(1)).resolve()

# (file, line it gains at its top, what the check must say)
FAULTS = (
    ("app/main.cpp", '#include "qt/qt_form.h"', "app may not include platform/qt"),
    ("render/draw_map.cpp", "#include <QWidget>", "render may not include Qt"),
    ("platform/qt/qt_form.cpp", '#include "win32/win32_form.h"', "platform/qt may not include platform/win32"),
    ("platform/error_report.cpp", '#include "platform/form.h"', "system part may not include platform"),
    ("platform/frame/draw_list.cpp", '#include "platform/form.h"', "platform/frame may not include platform"),
    ("region/region_reader.cpp", '#include "point.h"', '"point.h" is not a path'),
)


# (the table's row as it stands, as changed, what the check must say)
TABLE_FAULTS = (
    ('"geometry": (),', '"geometry": ("raster",),', "layer table has a circle"),
    ('"raster": ("geometry",),', '"raster": ("geometry", "region"),', "the table allows raster -> region, which no"),
)


def run_check(source):
    return subprocess.run([sys.executable, source / "tools" / "check_layers.py", source], capture_output=True,
                          text=True)


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.copy = Path(tempfile.mkdtemp()) / "source"
        shutil.copytree(SOURCE, self.copy, ignore=shutil.ignore_patterns("build", "node_modules", ".git"))

    def tearDown(self):
        shutil.rmtree(self.copy.parent)

    def test_the_sources_as_they_stand_pass(self):
        result = run_check(self.copy)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_an_include_the_table_does_not_allow_is_named(self):
        for relative, line, fault in FAULTS:
            with self.subTest(relative=relative, line=line):
                path = self.copy / relative
                kept = path.read_text()
                path.write_text(f"{line}\n{kept}")
                result = run_check(self.copy)
                path.write_text(kept)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(fault, result.stderr)

    def test_a_table_with_a_circle_or_an_unused_arrow_is_named(self):
        script = self.copy / "tools" / "check_layers.py"
        kept = script.read_text()
        for row, changed, fault in TABLE_FAULTS:
            with self.subTest(row=row):
                self.assertIn(row, kept)
                script.write_text(kept.replace(row, changed))
                result = run_check(self.copy)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(fault, result.stderr)

    def test_a_diagram_other_than_the_table_is_named(self):
        developers = self.copy / "DEVELOPERS.md"
        developers.write_text(developers.read_text().replace("-> platform/canvas\n", "-> platform/canvas, raster\n", 1))
        result = run_check(self.copy)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("DEVELOPERS.md does not show the layer diagram", result.stderr)


if __name__ == "__main__":
    unittest.main()
