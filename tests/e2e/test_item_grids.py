# SPDX-License-Identifier: MIT
"""Data-bound grids and list views to workbooks: JSON descriptions, SQLite
queries, the same workbook through real Qt widgets, and bad descriptions."""

import datetime
import json
import sqlite3

import gridkit_cli as cli
import openpyxl

from test_toolkit_parity import cell_facts


class DataGridWorkbook(cli.CliTestCase):
    def test_every_record_once_through_a_window_of_four(self):
        ws = self.export("--datagrid", cli.fixture("datagrid.json"), "--head1", "Stock",
                         "--head2", "December", "--locale", "en_GB")
        self.assertEqual(ws["A1"].value, "Stock")
        self.assertEqual((ws["A1"].font.b, ws["A1"].font.sz), (True, 11))
        self.assertEqual(ws["A2"].font.sz, 11)
        self.assertEqual(cli.merged(ws), ["A1:E1", "A2:E2"])
        self.assertEqual(cli.row_values(ws, 4), ["Code", "Product", "Qty", "Price", "Sold"])
        self.assertTrue(all(c.font.b for c in ws[4]))
        self.assertEqual([ws.cell(r, 1).value for r in range(5, 15)],
                         [f"A{i}" for i in range(1, 11)])
        self.assertEqual(ws.max_row, 14)
        tea = cli.row_values(ws, 5)
        self.assertEqual(tea[:4], ["A1", "Tea", 1234, 12.5])
        self.assertEqual(tea[4], datetime.datetime(2004, 3, 5))
        self.assertEqual((ws["C5"].number_format, ws["D5"].number_format, ws["E5"].number_format),
                         ("#,##0", "#,##0.00", "d-MM-yyyy"))
        self.assertEqual(ws["E6"].value, datetime.time(12, 30))  # a time stays a time
        self.assertEqual(ws["D6"].value, 1250)  # grouped: typed by the sheet, no export format
        self.assertEqual(ws["C7"].value, "007")
        self.assertEqual(ws["D8"].number_format, "General")  # 12.5000
        self.assertEqual((ws["B5"].font.name, ws["B5"].font.sz, cli.rgb(ws["B5"].font)),
                         ("Tahoma", 9, "000080"))
        self.assertEqual([ws.cell(5, c).alignment.horizontal for c in range(1, 6)],
                         ["left", "left", "right", "center", None])

    def test_from_sqlite_with_a_window(self):
        db = self.path("shop.db")
        with sqlite3.connect(db) as con:
            con.execute("create table items (code text, qty integer)")
            con.executemany("insert into items values (?, ?)",
                            [(f"C{i:03}", i) for i in range(1, 251)])
        con.close()
        for rows in ("20", "7", "0"):
            with self.subTest(visible_rows=rows):
                ws = self.export("--sqlite", db, "--query", "select code, qty from items order by qty",
                                 "--as", "datagrid", "--visible-rows", rows, out=f"w{rows}.xlsx")
                self.assertEqual(cli.row_values(ws, 1), ["code", "qty"])
                self.assertEqual([ws.cell(r, 2).value for r in range(2, 252)], list(range(1, 251)))
                self.assertEqual(ws.max_row, 251)

    def test_without_column_headers_the_data_starts_under_the_headings(self):
        grid = {"columns": [{"caption": "Code"}], "records": [["a"], ["b"]],
                "columnHeaders": False, "clampsScroll": False, "visibleRows": 1}
        path = self.path("grid.json")
        with open(path, "w") as f:
            json.dump(grid, f)
        ws = self.export("--datagrid", path, "--head1", "Codes")
        self.assertEqual([ws.cell(r, 1).value for r in range(1, 5)], ["Codes", None, "a", "b"])


class ListViewWorkbook(cli.CliTestCase):
    def test_items_bold_and_typed(self):
        ws = self.export("--listview", cli.fixture("listview.json"), "--head1", "Orders")
        self.assertEqual(cli.row_values(ws, 3), ["Item", "Qty", "Amount"])
        self.assertEqual(cli.row_values(ws, 4), ["Tea", 3, 1250])
        self.assertEqual(ws["C4"].number_format, "#,##0.00")
        self.assertEqual(cli.row_values(ws, 5), ["Coffee", 12, 1250])
        self.assertEqual([c.font.b for c in ws[5]], [True] * 3)
        self.assertEqual([c.font.b for c in ws[4]], [False] * 3)
        self.assertEqual(cli.row_values(ws, 6), ["Cocoa", "007", None])
        self.assertEqual((ws["A1"].font.sz, cli.merged(ws)), (13, ["A1:C1"]))
        # The list view's font without a colour of its own.
        self.assertEqual((ws["A4"].font.name, ws["A4"].font.sz), ("Verdana", 10))
        self.assertNotEqual(ws["A4"].font.color.type, "rgb")
        self.assertEqual([ws.cell(4, c).alignment.horizontal for c in range(1, 4)],
                         ["left", "right", "center"])

    def test_from_sqlite(self):
        db = self.path("shop.db")
        with sqlite3.connect(db) as con:
            con.execute("create table items (name text, price real)")
            con.executemany("insert into items values (?, ?)", [("Tea", 2.5), ("Cake", 12.25)])
        con.close()
        ws = self.export("--sqlite", db, "--query", "select * from items", "--as", "listview")
        self.assertEqual([cli.row_values(ws, r) for r in (1, 2, 3)],
                         [["name", "price"], ["Tea", 2.5], ["Cake", 12.25]])
        self.assertEqual(ws["B3"].number_format, "#,##0.00")


class BothToolkits(cli.CliTestCase):
    def test_the_widgets_give_the_same_workbook(self):
        for name, source in [("data grid", ["--datagrid", cli.fixture("datagrid.json")]),
                             ("list view", ["--listview", cli.fixture("listview.json")])]:
            with self.subTest(name):
                sheets = [self.export(*source, "--head1", "Stock", "--locale", "en_GB",
                                      "--toolkit", toolkit, out=f"{toolkit}.xlsx")
                          for toolkit in ("headless", "qt")]
                self.assertEqual(cell_facts(sheets[1]), cell_facts(sheets[0]))
                self.assertEqual(cli.merged(sheets[1]), cli.merged(sheets[0]))


class BadDescriptions(cli.CliTestCase):
    def check(self, option, description, message):
        path = self.path("bad.json")
        with open(path, "w") as f:
            f.write(description if isinstance(description, str) else json.dumps(description))
        result = cli.run("excel", option, path, "--out", self.path("out.xlsx"))
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertIn(path + ": " + message, result.stderr)
        self.assertFalse(cli.os.path.exists(self.path("out.xlsx")))

    def test_each_is_named(self):
        cases = [
            ("--datagrid", {"colums": []}, 'unknown key "colums" in the data grid description'),
            ("--datagrid", {"columns": [{"caption": 5}]}, "columns[0].caption must be a text"),
            ("--datagrid", {"columns": [{"alignment": 4}]},
             "columns[0].alignment must be an integer from 0 to 3"),
            ("--datagrid", {"columns": [{}], "records": [["a", "b"]]},
             "records[0] has 2 texts for 1 columns"),
            ("--datagrid", {"visibleRows": -1}, "visibleRows must be an integer from 0 to 32767"),
            ("--datagrid", "[1,", "not valid JSON"),
            ("--listview", {"items": [{"subItems": ["a"]}]},
             "items[0].subItems has 1 entries for the 0 columns after the first"),
            ("--listview", {"columnHeaders": [{"alignment": 3}]},
             "columnHeaders[0].alignment must be an integer from 0 to 2"),
            ("--listview", {"items": [{"bold": "yes"}]}, "items[0].bold must be true or false"),
        ]
        for option, description, message in cases:
            with self.subTest(message):
                self.check(option, description, message)

    def test_options_that_do_not_go_together(self):
        for args in (["--datagrid", "a.json", "--listview", "b.json"],
                     ["--sqlite", "a.db", "--query", "q", "--as", "table"],
                     ["--listview", "a.json", "--visible-rows", "3"],
                     ["--datagrid", "a.json", "--as", "listview"]):
            with self.subTest(args):
                result = cli.run("excel", *args, "--out", self.path("out.xlsx"))
                self.assertEqual(result.returncode, 2)
                self.assertIn("gridkit: ", result.stderr)


if __name__ == "__main__":
    cli.main()
