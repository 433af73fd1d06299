#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every tracked source file names its licence in its first lines, so that a
file copied out of the kit still says under what terms it may be used."""
import re
import subprocess
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCE = re.compile(
    r"(\.(h|cpp|js|py|cmake|ui)(\.in)?$)|(^|/)(CMakeLists\.txt|Makefile)$|^scripts/|^\.ci/")
LEAVE = re.compile(r"^tests/fuzz/corpus/")


class LicenceLines(unittest.TestCase):
    def test_every_source_file_has_an_spdx_line(self):
        listed = subprocess.run(["git", "ls-files"], cwd=ROOT, capture_output=True,
                                text=True, check=True).stdout.split()
        if not listed:
            self.skipTest("not a git checkout")
        missing = []
        for name in listed:
            if not SOURCE.search(name) or LEAVE.search(name):
                continue
            path = ROOT / name
            if not path.is_file():
                continue
            head = path.read_text(encoding="utf-8", errors="replace")[:400]
            if "SPDX-License-Identifier: MIT" not in head:
                missing.append(name)
        self.assertEqual(missing, [], "files without an SPDX licence line")


if __name__ == "__main__":
    sys.exit(unittest.main())
