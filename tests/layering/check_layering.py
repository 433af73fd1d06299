#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Which folders each source folder may include, and a check that no source
file includes any other. Components see the seams and their own folder; the
seams see nothing above them; the engines see the seams; the platform
adapters see the seams and the engines (the widgets also the controls and the
components their Qt helpers run, a class server its deliverable); the hosts see
everything."""

import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "..", ".."))

# The folder (longest match first) and the include folders it may reach, as
# prefixes of the path after "gridkit/". Every folder may include its own
# library's export header, "gridkit/<name>_export.h".
SEAMS = ["host/"]
RULES = [
    ("host/testing/", SEAMS + ["engine/"]),
    ("host/", SEAMS),
    ("engine/", SEAMS + ["engine/"]),
    ("export/", SEAMS + ["export/"]),
    ("print/", SEAMS + ["print/"]),
    ("entry/", SEAMS + ["entry/"]),
    ("progress/", SEAMS + ["progress/"]),
    ("lookup/", SEAMS + ["lookup/"]),
    # The controls' Qt face stands on the controls themselves, its export and
    # report helpers on those components.
    ("platform/widgets/", SEAMS + ["engine/", "platform/", "widgets/", "entry/", "progress/",
                                   "lookup/", "export/", "print/", "brisolet/"]),
    # Hosting serves classes by identifier over the adapters.
    ("platform/hosting/", SEAMS + ["engine/", "platform/", "hosting/"]),
    # A class server stands on its deliverable and the hosting library.
    ("platform/servers/", SEAMS + ["engine/", "platform/", "hosting/", "widgets/", "export/",
                                   "print/", "lookup/", "brisolet/", "caldrino/", "dunmoret/"]),
    ("platform/", SEAMS + ["engine/", "platform/"]),
]
# A seam's include never reaches its stand-ins.
FORBIDDEN_FOR = {"host/": ["host/testing/"]}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]gridkit/([^">]+)[">]', re.MULTILINE)
EXPORT_HEADER = re.compile(r"^[\w@]+_export\.h$")


def rule_of(path):
    for folder, allowed in RULES:
        if path.startswith(folder):
            return folder, allowed
    return None, None


def violations(root=None):
    root = root or ROOT
    found = []
    for folder, _ in RULES:
        top = os.path.join(root, folder)
        for directory, _, files in os.walk(top):
            for name in files:
                if not name.endswith((".h", ".cpp", ".h.in")):
                    continue
                full = os.path.join(directory, name)
                path = os.path.relpath(full, root)
                owner, allowed = rule_of(path)
                if owner != folder:
                    continue  # a deeper rule owns it
                with open(full, encoding="utf-8") as source:
                    text = source.read()
                for included in INCLUDE.findall(text):
                    if EXPORT_HEADER.match(included):
                        continue
                    denied = [f for f in FORBIDDEN_FOR.get(owner, []) if included.startswith(f)]
                    if denied or not any(included.startswith(a) for a in allowed):
                        found.append(f"{path}: includes gridkit/{included}")
    return found


def main():
    found = violations()
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) cross the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
