#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The layering check: the tree keeps its layers, and the check finds an
include that crosses them."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402


def tree(files):
    root = tempfile.mkdtemp(prefix="gridkit-layering-")
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)
    return root


class Layering(unittest.TestCase):
    def test_the_source_tree_keeps_its_layers(self):
        self.assertEqual(check_layering.violations(), [])

    def test_each_crossing_is_found(self):
        cases = {
            "entry/feskadel/a.cpp": '#include "gridkit/engine/form/form_engine.h"\n',
            "export/b.h": '#include "gridkit/print/report_options.h"\n',
            "host/control/c.h": '#include "gridkit/host/testing/recording_screen.h"\n',
            "host/grid/d.cpp": '#include <gridkit/engine/grid/memory_flex_grid.h>\n',
            "engine/form/e.cpp": '#include "gridkit/platform/qt/qt_text.h"\n',
            "platform/qt/f.cpp": '#include "gridkit/lookup/class1.h"\n',
        }
        for path, text in cases.items():
            with self.subTest(path=path):
                self.assertEqual(len(check_layering.violations(tree({path: text}))), 1)

    def test_allowed_includes_pass(self):
        root = tree({
            "entry/feskadel/a.cpp": '#include "gridkit/host/error.h"\n'
                                    '#include "gridkit/entry/common/key_filter.h"\n'
                                    '#include "gridkit/feskadel_export.h"\n',
            "host/testing/b.h": '#include "gridkit/engine/dialog/dialog_engine.h"\n',
            "platform/qtwidgets/c.h": '#include "gridkit/engine/form/form_engine.h"\n',
        })
        self.assertEqual(check_layering.violations(root), [])


if __name__ == "__main__":
    unittest.main()
