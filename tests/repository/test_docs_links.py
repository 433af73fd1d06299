#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The README and the guides link to one another and to the examples: every
relative link must reach a file of the repository, so that a page moved or
renamed leaves no reader at a dead end."""
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LINK = re.compile(r"\]\(([^)#\s]+)(?:#[^)]*)?\)")


class DocsLinks(unittest.TestCase):
    def test_every_relative_link_reaches_a_file(self):
        pages = [ROOT / "README.md", *ROOT.glob("docs/**/*.md"), *ROOT.glob("examples/*.md")]
        dead = []
        for page in pages:
            for target in LINK.findall(page.read_text(encoding="utf-8")):
                if re.match(r"[a-z]+:", target):
                    continue
                if not (page.parent / target).exists():
                    dead.append(f"{page.relative_to(ROOT)} -> {target}")
        self.assertEqual(dead, [])


if __name__ == "__main__":
    sys.exit(unittest.main())
