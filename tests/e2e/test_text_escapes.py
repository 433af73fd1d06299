# SPDX-License-Identifier: MIT
"""Texts that look like the workbook format's own escapes ("_xHHHH_") or hold
a NUL come back exactly as the grid held them: read by openpyxl with the
format's unescaping (what a spreadsheet application applies), and by
LibreOffice converting the workbook to CSV."""

import csv
import json
import os
import subprocess

from openpyxl.utils.escape import unescape

import gridkit_cli as cli

TEXTS = [["Name", "Other"],
         ["Order_x0020_Date", "_x005F_"],
         ["a\x00b", "_x00e9_ and _xBEEF_"],
         ["plain", "x_0020_"]]


class Escapes(cli.CliTestCase):
    def setUp(self):
        super().setUp()
        grid = self.path("grid.json")
        with open(grid, "w") as f:
            json.dump({"cells": TEXTS}, f)
        self.workbook = self.path("texts.xlsx")
        result = cli.run("excel", "--grid", grid, "--out", self.workbook)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_openpyxl_reads_the_grid_texts(self):
        sheet = cli.openpyxl.load_workbook(self.workbook).active
        values = [[unescape(c.value) for c in row] for row in sheet.iter_rows()]
        self.assertEqual(values, TEXTS)

    def test_libreoffice_reads_the_grid_texts(self):
        profile = self.path("profile")
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                        "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                        "--outdir", self.dir, self.workbook],
                       capture_output=True, check=True, timeout=180)
        with open(self.path("texts.csv"), newline="", encoding="utf-8") as f:
            self.assertEqual(list(csv.reader(f)), TEXTS)


class NulCharacters(cli.CliTestCase):
    """A NUL inside a text, from any source, keeps the rest of the text."""

    def values(self, *args):
        out = self.path("nul.xlsx")
        result = cli.run("excel", *args, "--out", out)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        sheet = cli.openpyxl.load_workbook(out).active
        return [unescape(c.value) for c in sheet["A"] if c.value is not None]

    def test_json_csv_and_sqlite(self):
        grid = self.path("grid.json")
        with open(grid, "w") as f:
            json.dump({"cells": [["Name"], ["a\u0000b tail"]]}, f)
        self.assertEqual(self.values("--grid", grid)[1], "a\x00b tail")

        csv_path = self.path("nul.csv")
        with open(csv_path, "wb") as f:
            f.write(b"Name\nc\x00d tail\n")
        self.assertEqual(self.values("--csv", csv_path)[1], "c\x00d tail")

        import sqlite3
        db = self.path("nul.db")
        with sqlite3.connect(db) as con:
            con.execute("create table t (name text)")
            con.execute("insert into t values ('e' || char(0) || 'f tail')")
        con.close()
        self.assertEqual(self.values("--sqlite", db, "--query", "select name from t")[1],
                         "e\x00f tail")


if __name__ == "__main__":
    cli.main()
