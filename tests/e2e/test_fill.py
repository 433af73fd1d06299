# SPDX-License-Identifier: MIT
"""gridkit fill: every cell into Sheet1 by its address, the first row bold,
columns C, D, E and G fitted to their texts in their fonts (widths read back
with openpyxl), and a failure reported as the error it is."""

import json
import os

import openpyxl

import gridkit_cli as cli


class Fill(cli.CliTestCase):
    def write_grid(self, cells):
        path = self.path("grid.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump({"cells": cells}, f)
        return path

    def fill(self, *args, out="out.xlsx"):
        result = cli.run("fill", *args, "--out", self.path(out))
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(result.stdout, self.path(out) + "\n")
        workbook = openpyxl.load_workbook(self.path(out))
        self.assertEqual(workbook.sheetnames, ["Sheet1"])
        return workbook["Sheet1"]

    def test_addresses_past_z(self):
        cells = [[f"h{c}" for c in range(54)], [f"v{c}" for c in range(54)]]
        ws = self.fill("--grid", self.write_grid(cells))
        for address, text in (("A1", "h0"), ("Z2", "v25"), ("AA1", "h26"), ("AZ2", "v51"),
                              ("BA1", "h52"), ("BB2", "v53")):
            self.assertEqual(ws[address].value, text, address)
        self.assertTrue(all(c.font.b for c in ws[1]))
        self.assertFalse(any(c.font.b for c in ws[2]))
        self.assertEqual(ws.max_row, 2)

    def test_texts_are_assigned_and_the_sheet_types_them(self):
        ws = self.fill("--grid", self.write_grid([["Name", "Price"], ["Tea ", "12.50"],
                                                  ["007", "=1+1"]]))
        self.assertEqual([ws["A2"].value, ws["B2"].value], ["Tea ", 12.5])
        self.assertEqual(ws["B2"].number_format, "General")
        self.assertEqual([ws["A3"].value, ws["B3"].value], ["007", "=1+1"])
        self.assertEqual(ws["B3"].data_type, "s")

    def test_four_columns_are_fitted_to_their_widest_text(self):
        ws = self.fill("--grid", self.write_grid([
            ["Id", "Code", "Name", "Description", "Amount", "F", "G", "H"],
            ["1", "A", "Tea", "A much longer description of the item", "1234567.5", "f", "",
             "not fitted"],
            ["2", "B", "Coffee beans", "Short", "12", "f", "", "h"]]))
        widths = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
        self.assertEqual(sorted(widths), ["C", "D", "E", "G"])  # not A, B, F or H
        # Each about the widest text in characters of Calibri 11's widest digit.
        self.assertGreater(widths["D"], widths["C"])
        self.assertGreater(widths["C"], widths["E"])
        self.assertTrue(25 < widths["D"] < 40, widths["D"])
        self.assertTrue(9 < widths["C"] < 16, widths["C"])  # "Coffee beans"
        self.assertTrue(8 < widths["E"] < 13, widths["E"])  # 1234567.5

    def test_bold_headings_are_measured_bold(self):
        plain = self.fill("--grid", self.write_grid([["a", "b", "x"], ["", "", "WWWWWWWWWW"]]),
                          out="plain.xlsx")
        bold = self.fill("--grid", self.write_grid([["a", "b", "WWWWWWWWWW"], ["", "", "x"]]),
                         out="bold.xlsx")
        self.assertGreater(bold.column_dimensions["C"].width, plain.column_dimensions["C"].width)

    def test_the_qt_table_gives_the_same_workbook(self):
        sheets = [self.fill("--grid", cli.fixture("merges.json"), "--toolkit", toolkit,
                            out=f"{toolkit}.xlsx") for toolkit in ("headless", "qt")]
        values = [[[c.value for c in row] for row in s.iter_rows()] for s in sheets]
        self.assertEqual(values[1], values[0])
        widths = [{k: d.width for k, d in s.column_dimensions.items()} for s in sheets]
        self.assertEqual(widths[1], widths[0])

    def test_a_grid_past_column_zz_is_an_error(self):
        result = cli.run("fill", "--grid", self.write_grid([["x"] * 703]), "--out",
                         self.path("out.xlsx"))
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"^gridkit: Error 1004 - ")
        self.assertFalse(os.path.exists(self.path("out.xlsx")))


if __name__ == "__main__":
    cli.main()
