# SPDX-License-Identifier: MIT
"""gridkit print of list views and data grids, the three print builds, and
cell texts cut to fit their columns, read back from the PDF with pdftotext."""

import json
import re
import subprocess

import gridkit_cli as cli
from test_print import CONTINUED, PrintTestCase


def words(pdf):
    """(text, xMin, xMax) of every word of the PDF, page after page."""
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True,
                          check=True, timeout=60).stdout
    return [(w[2], float(w[0]), float(w[1])) for w in
            re.findall(r'<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">'
                       r"([^<]*)</word>", html)]


class ItemReports(PrintTestCase):
    def print_items(self, *args):
        pdf = self.path("report.pdf")
        result = cli.run("print", *args, "--printer", "PDF", "--pdf", pdf,
                         stdin=subprocess.DEVNULL)
        return result, pdf

    def test_a_list_view_report(self):
        result, pdf = self.print_items("--listview", cli.fixture("listview.json"),
                                       "--gp-head-diff-by", "bold", "--groups-diff-on", "line",
                                       "--page-head1", "Orders")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        text = "\n".join(cli.pdf_pages(pdf))
        for expected in ("Orders", "Item", "Qty", "Amount", "Tea", "Coffee", "1,250.00", "007"):
            self.assertIn(expected, text)
        self.assertNotIn("Hidden", text)  # a header narrower than one "W"

    def test_a_data_grid_report_with_its_totals_through_a_small_window(self):
        records = [[f"C{i:03}", f"{i}.00"] for i in range(1, 251)]
        grid = self.grid({"columns": [{"caption": "Code", "width": 1200},
                                      {"caption": "Amount", "width": 1500, "alignment": 1}],
                          "records": records, "visibleRows": 20})
        result, pdf = self.print_items("--datagrid", grid, "--str-total", 'Total,"31,375.00"',
                                       "--total-diff-on", "both")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        pages = cli.pdf_pages(pdf)
        codes = re.findall(r"\bC\d{3}\b", "\n".join(pages))
        self.assertEqual(codes, [f"C{i:03}" for i in range(1, 251)])  # each once, in order
        self.assertIn("31,375.00", pages[-1])
        self.assertEqual([int(n) for p in pages for n in CONTINUED.findall(p)],
                         list(range(1, len(pages))))

    def test_totals_too_short_abandon_the_report(self):
        grid = self.grid({"columns": [{"caption": "Code"}, {"caption": "Amount"}],
                          "records": [["A", "1"]]})
        result, pdf = self.print_items("--datagrid", grid, "--str-total", "Total")
        self.assertEqual(result.returncode, 1)
        self.assertIn("gridkit: Subscript out of range", result.stderr)
        self.assertNoPdf()

    def test_the_usage_of_the_new_options(self):
        grid = self.grid({"cells": [["a"], ["b"]]})
        cases = [
            (["--grid", grid, "--str-total", "x"], "--str-total goes with --datagrid"),
            (["--datagrid", grid], "--datagrid needs --str-total"),
            (["--grid", grid, "--build", "dunmoret", "--font-size", "10"],
             "--font-size does not go with --build dunmoret"),
            (["--grid", grid, "--build", "newest"], "--build takes brisolet, caldrino or dunmoret"),
            (["--datagrid", grid, "--str-total", "x", "--gp-head-diff-by", "bold"],
             "does not go with --datagrid"),
        ]
        for args, message in cases:
            with self.subTest(message):
                result, _ = self.print_items(*args)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(message, result.stderr.splitlines()[0])

    def test_an_empty_printer_name_is_the_jobs_answer(self):
        result = cli.run("print", "--grid", cli.fixture("small.json"), "--printer", "")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "gridkit: Invalid Printer Name\n")

    def test_the_earlier_build_prints_in_eight_nine_and_ten_points(self):
        sizes = {}
        for build in ("brisolet", "dunmoret"):
            result, pdf = self.print_items("--grid", cli.fixture("small.json"), "--build", build,
                                           *(["--font-size", "12"] if build == "brisolet" else []))
            self.assertEqual(result.returncode, 0, result.stderr)
            tea = [w for w in words(pdf) if w[0] == "Tea"][0]
            sizes[build] = tea[2] - tea[1]
        self.assertGreater(sizes["brisolet"], sizes["dunmoret"] * 1.3)


class CutTexts(PrintTestCase):
    """A 10-character column: every cut text stays inside it, and an amount
    that does not fit shows #, at 8, 10 and 12 points."""

    def test_cut_texts_fit_their_columns(self):
        long = "Heavy duty stapler with 5000 staples included"
        grid = self.grid({"cells": [["Description", "Amount", "Next"],
                                    [long, "12,345,678,901.50", "next"]],
                          "colWidth": [1650, 1320, 1650], "colAlignment": [1, 7, 1]})
        for size in ("8", "10", "12"):
            with self.subTest(size=size):
                pdf = self.print_clean(grid, "--font-size", size, "--no-print-date",
                                       "--line-betn-col")
                found = words(pdf)
                texts = [w[0] for w in found]
                self.assertNotIn("12,345,678,901.50", texts)
                self.assertTrue(any(set(t) == {"#"} for t in texts), texts)
                self.assertFalse(any(t.endswith("345,678,901.50") for t in texts))
                self.assertIn("Heavy", texts)
                # Nothing of the first column's text reaches the next column.
                next_x = [w[1] for w in found if w[0] == "next"][0]
                self.assertTrue(all(x2 < next_x for t, x1, x2 in found
                                    if long.startswith(t) or t in long.split()), found)


if __name__ == "__main__":
    cli.main()
