# SPDX-License-Identifier: MIT
"""Text a workbook's XML cannot hold (bytes that are not UTF-8, Unicode's
non-characters) never reaches the file raw: it is written as U+FFFD, the
workbook opens, and gridkit says once which input held it. --encoding reads
a CSV file in Latin-1, Windows-1252 or UTF-16."""

import json
import subprocess

import gridkit_cli as cli

REPLACEMENT = "\ufffd"


class InvalidText(cli.CliTestCase):
    def write(self, name, data):
        path = self.path(name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def export_warned(self, *args):
        out = self.path("out.xlsx")
        result = cli.run("excel", *args, "--out", out)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stderr, cli.openpyxl.load_workbook(out).active

    def test_a_latin1_csv_without_encoding(self):
        csv = self.write("latin1.csv", "Name,City\nM\u00fcller,K\u00f6ln\n".encode("latin-1"))
        stderr, sheet = self.export_warned("--csv", csv)
        self.assertEqual(stderr.count(csv), 1, stderr)
        self.assertIn("not valid UTF-8", stderr)
        self.assertEqual(cli.row_values(sheet, 2), [f"M{REPLACEMENT}ller", f"K{REPLACEMENT}ln"])
        # LibreOffice reads the file: the row is there.
        subprocess.run(["soffice", f"-env:UserInstallation=file://{self.path('profile')}",
                        "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                        "--outdir", self.dir, self.path("out.xlsx")],
                       capture_output=True, check=True, timeout=180)
        with open(self.path("out.csv"), encoding="utf-8") as f:
            self.assertIn(f"M{REPLACEMENT}ller", f.read())

    def test_a_latin1_csv_to_the_csv_file(self):
        csv = self.write("latin1.csv", "Name,City\nM\u00fcller,K\u00f6ln\n".encode("latin-1"))
        result = cli.run("csv", "--csv", csv, "--head1", "Stra\u00dfe".encode("utf-8").decode(),
                         "--out-dir", self.dir)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr.count("not valid UTF-8"), 1, result.stderr)
        self.assertIn("the CSV file shows U+FFFD", result.stderr)
        with open(result.stdout.strip(), encoding="utf-8") as f:  # strict: valid UTF-8
            self.assertEqual(f.read().splitlines()[2], f"M{REPLACEMENT}ller,K{REPLACEMENT}ln")

    def test_csv_encodings(self):
        text = "Name,Price\nM\u00fcller \u20ac,12.50\n"
        cases = {"latin1": text.replace("\u20ac", "E").encode("latin-1"),
                 "cp1252": text.encode("cp1252"),
                 "utf-16": text.encode("utf-16")}
        for encoding, data in cases.items():
            with self.subTest(encoding):
                csv = self.write(encoding + ".csv", data)
                stderr, sheet = self.export_warned("--csv", csv, "--encoding", encoding)
                self.assertEqual(stderr, "")
                expected = "M\u00fcller E" if encoding == "latin1" else "M\u00fcller \u20ac"
                self.assertEqual(cli.row_values(sheet, 2), [expected, 12.5])

    def test_an_unknown_encoding_is_a_usage_error(self):
        csv = self.write("a.csv", b"a\n")
        result = cli.run("excel", "--csv", csv, "--encoding", "ebcdic", "--out",
                         self.path("out.xlsx"))
        self.assertEqual(result.returncode, 2)
        self.assertIn("latin1, cp1252, utf-16", result.stderr)

    def test_non_characters_in_json_and_a_heading_that_is_not_utf8(self):
        grid = self.write("grid.json", json.dumps(
            {"cells": [["Name"], ["a\ufffeb\uffffc"]]}).encode())
        out = self.path("out.xlsx")
        result = cli.run("excel", "--grid", grid, "--head1", b"Ums\xe4tze", "--out", out)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(grid, result.stderr)
        self.assertIn("--head1", result.stderr)
        sheet = cli.openpyxl.load_workbook(out).active
        self.assertEqual(sheet["A1"].value, f"Ums{REPLACEMENT}tze")
        self.assertEqual(sheet["A4"].value, f"a{REPLACEMENT}b{REPLACEMENT}c")


if __name__ == "__main__":
    cli.main()
