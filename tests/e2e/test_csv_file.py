# SPDX-License-Identifier: MIT
"""gridkit csv: FlexGrid.Csv read back with Python's csv module, the lines
byte for byte, the spreadsheet that opens it, and the folder's failures."""

import csv
import io
import json
import os

import openpyxl

import gridkit_cli as cli


class CsvFile(cli.CliTestCase):
    def write_grid(self, cells, **more):
        path = self.path("grid.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(dict(cells=cells, **more), f)
        return path

    def csv_export(self, *args):
        out_dir = self.path("out")
        os.makedirs(out_dir, exist_ok=True)
        result = cli.run("csv", *args, "--out-dir", out_dir)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        path = os.path.join(out_dir, "FlexGrid.Csv")
        self.assertEqual(result.stdout.splitlines()[0], path)
        with open(path, "rb") as f:
            return f.read(), result

    def test_the_file_keeps_the_grid(self):
        grid = self.write_grid([["Name", "Amount", "Note"],
                                ["Tea, green", "1,500", 'said "hi"'],
                                ["  Cake ", "12.50", "two\nlines"],
                                ["", " ", ""],
                                ["Café", "=HYPERLINK(\"http://x\")", "+1+1"]])
        data, _ = self.csv_export("--grid", grid, "--head1", "Stock, December", "--head2", "   ")
        self.assertFalse(data.startswith(b"\xef\xbb\xbf"), "no byte order mark")
        self.assertEqual(data.count(b"\r\n"), 6)
        rows = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
        self.assertEqual(rows, [["Stock, December"],
                                ["Name", "Amount", "Note"],
                                ["Tea, green", "1,500", 'said "hi"'],
                                ["Cake", "12.50", "two\nlines"],
                                ["", "", ""],
                                ["Café", "=HYPERLINK(\"http://x\")", "+1+1"]])

    def test_lines_without_special_characters_are_written_as_they_stand(self):
        data, _ = self.csv_export("--grid", cli.fixture("merges.json"), "--head1", " Sales ")
        # A merged row is its first cell's text; the header's first is blank,
        # so it gives no line.
        self.assertEqual(data.decode("utf-8").split("\r\n"), [
            " Sales ",
            "Region,Id,Q1,Q2,Q3,Code,Note",
            "North,1,10,20,30,n-1,first",
            "North,2,11,21,31,n-2,second",
            "Subtotal",
            "South,3,12,22,32,s-1,third",
            "South,4,13,23,33,s-2,fourth",
            "South,5,14,24,34,s-3,fifth",
            ""])

    def test_open_shows_the_file_as_a_workbook_with_formulas_kept_as_text(self):
        grid = self.write_grid([["Name", "Amount"], ["Tea", "12.50"],
                                ["=HYPERLINK(\"http://x\")", "+1+1"]])
        _, result = self.csv_export("--grid", grid, "--open")
        workbook = result.stdout.splitlines()[1]
        self.assertTrue(workbook.endswith("FlexGrid.xlsx"))
        ws = openpyxl.load_workbook(workbook).active
        self.assertEqual(cli.row_values(ws, 2), ["Tea", 12.5])
        self.assertEqual(ws["A3"].value, "=HYPERLINK(\"http://x\")")
        self.assertEqual(ws["A3"].data_type, "s")
        self.assertEqual(ws["B3"].value, "+1+1")

    def test_twice_replaces_the_file(self):
        self.csv_export("--grid", self.write_grid([["first"]]))
        data, _ = self.csv_export("--grid", self.write_grid([["second"]]))
        self.assertEqual(data, b"second\r\n")
        self.assertEqual(sorted(os.listdir(self.path("out"))), ["FlexGrid.Csv"])

    def test_a_folder_that_cannot_be_written_is_a_box_and_no_file(self):
        for folder in ("/sys", self.path("missing")):
            with self.subTest(folder):
                result = cli.run("csv", "--grid", cli.fixture("small.json"), "--out-dir", folder)
                self.assertEqual(result.returncode, 1)
                self.assertIn("Error : 75 - ", result.stderr)
                self.assertEqual(result.stdout, "")
        self.assertFalse(os.path.exists(self.path("missing")))

    def test_the_qt_table_gives_the_same_file(self):
        files = []
        for toolkit in ("headless", "qt"):
            data, _ = self.csv_export("--grid", cli.fixture("merges.json"), "--toolkit", toolkit)
            files.append(data)
        self.assertEqual(files[1], files[0])


if __name__ == "__main__":
    cli.main()
