# SPDX-License-Identifier: MIT
"""gridkit-desktop, the Qt Widgets host, started on the offscreen platform and
driven through its own buttons: the workbook and the report it writes are
read back, and a screenshot of the window is kept with the test output."""

import json
import os
import shutil
import subprocess

import openpyxl

import gridkit_cli as cli

DESKTOP = os.environ.get("GRIDKIT_DESKTOP")


def desktop(*args, env=None):
    base = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([DESKTOP, *args], capture_output=True, text=True, timeout=120,
                          env=dict(base, **(env or {})))


OFFSCREEN = {"QT_QPA_PLATFORM": "offscreen"}


class Desktop(cli.CliTestCase):
    def setUp(self):
        super().setUp()
        if not DESKTOP:
            self.skipTest("GRIDKIT_DESKTOP names no program")

    def test_the_buttons_export_print_and_the_amount_takes_keys(self):
        shot = self.path("desktop.png")
        result = desktop("--output", self.dir, "--no-open", "--type", "1234.5",
                         "--screenshot", shot, "--click", "Export to spreadsheet",
                         "--printer", "gridkit PDF", "--click", "Print", "--click",
                         "Export to spreadsheet", "--quit", env=OFFSCREEN)
        self.assertEqual(result.returncode, 0, result.stderr)
        # The status bar tells the last step's file.
        self.assertIn("Book1 (2).xlsx", result.stdout)
        shutil.copy(shot, os.path.join(cli.output_dir(), "gridkit-desktop.png"))
        with open(shot, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")

        # The second export is a new file beside the first, never over it.
        self.assertTrue(os.path.exists(self.path("Book1 (2).xlsx")))
        sheet = openpyxl.load_workbook(self.path("Book1.xlsx")).active
        self.assertEqual(sheet["A1"].value, "Sales by region")
        self.assertEqual(sheet["A2"].value, "December 2026")
        values = [c.value for row in sheet.iter_rows() for c in row]
        self.assertIn("Grand total", values)
        self.assertIn(17054.8, values)
        header = next(row for row in sheet.iter_rows() if row[0].value == "Region")
        self.assertTrue(all(c.font.b for c in header if c.value))

        pages = cli.pdf_pages(self.path("Sales report.pdf"))
        self.assertIn("Gridkit Stationery Ltd", pages[0])
        self.assertIn("Grand total", "".join(pages))

    def test_the_data_grid_list_csv_and_fill_buttons(self):
        result = desktop("--output", self.dir, "--no-open", "--click", "Export the data grid",
                         "--click", "Export the list", "--click", "Save as CSV",
                         "--click", "Fill a sheet", "--quit", env=OFFSCREEN)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Book1 (3).xlsx", result.stdout)

        customers = openpyxl.load_workbook(self.path("Book1.xlsx")).active
        self.assertEqual([c.value for c in customers[3]], ["Code", "Name", "City", "Balance",
                                                           "Since"])
        self.assertEqual(customers.max_row, 3 + 48)  # every customer once, through the view
        codes = [customers.cell(r, 1).value for r in range(4, 52)]
        self.assertEqual(codes, sorted(codes))
        self.assertEqual(len(set(codes)), 48)

        sales = openpyxl.load_workbook(self.path("Book1 (2).xlsx")).active
        self.assertEqual([c.value for c in sales[4]], ["Region", "Product", "Shipped", "Revenue"])
        totals = [row for row in sales.iter_rows(min_row=5)
                  if str(row[0].value).endswith(" total")]
        self.assertTrue(totals and all(c.font.b for row in totals for c in row))

        with open(self.path("FlexGrid.Csv"), "rb") as f:
            lines = f.read().split(b"\r\n")
        self.assertEqual(lines[:2], [b"Sales by region", b"December 2026"])
        self.assertTrue(os.path.exists(self.path("FlexGrid.Csv.xlsx")))

        filled = openpyxl.load_workbook(self.path("Book1 (3).xlsx"))
        self.assertEqual(filled.sheetnames, ["Sheet1"])
        self.assertTrue(filled["Sheet1"]["A1"].font.b)
        self.assertTrue(filled["Sheet1"].column_dimensions["C"].width > 8)

    def test_pick_a_customer_shows_the_answer_in_the_status_bar(self):
        cases = [
            (["--pick", "CA{enter}"], "Customer CA105-CALDER FOODS"),
            (["--pick", "{focus:genview}{down}{enter}"], "Customer AC102-ACME SUPPLIES"),
            (["--pick", "CA{esc}"], "No customer picked"),
            # a dialog nobody answers is cancelled, and a second pick reuses it
            (["--click", "Pick a customer\u2026", "--pick", "{click:2}"],
             "Customer AC102-ACME SUPPLIES"),
        ]
        for args, status in cases:
            with self.subTest(args=args):
                result = desktop("--no-open", *args, "--quit", env=OFFSCREEN)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout.strip(), status)

    def test_the_entry_form_takes_keys_in_each_field(self):
        cases = [
            (["--field", "Quantity", "--type", "12.5{tab}"], 'Quantity "   12.50" = 12.5'),
            (["--field", "Code", "--type", "ab12{enter}x"], 'Code "AB12"'),
            (["--field", "Price", "--type", "12.579{enter}"], 'Price "12.57"'),
            (["--type", "3.5"], 'Amount "3.50" = 3.5'),
            (["--field", "Discount", "--type", "12{TAB}"], 'Discount "12.00" = 12'),
            (["--field", "Weight", "--type", "3.250"], "Weight 3.25"),
            # The export moved the bar as it read the rows, to the end.
            (["--field", "Progress", "--type", "", "--click", "Export to spreadsheet",
              "--field", "Progress", "--type", ""], "Progress 100%"),
        ]
        for args, status in cases:
            with self.subTest(args=args):
                result = desktop("--no-open", "--output", self.dir, *args, "--quit",
                                 env=OFFSCREEN)
                self.assertEqual(result.returncode, 0, result.stderr)
                # The bar's report ends in its width, which the next test reads.
                self.assertEqual(result.stdout.strip().split(", ")[0], status)
        result = desktop("--no-open", "--field", "Nope", "--quit", env=OFFSCREEN)
        self.assertEqual(result.returncode, 1)
        self.assertIn('no field "Nope"', result.stderr)

    def test_a_grid_description_is_shown_and_exported(self):
        result = desktop("--grid", cli.fixture("merges.json"), "--output", self.dir, "--no-open",
                         "--click", "Export to spreadsheet", "--quit", env=OFFSCREEN)
        self.assertEqual(result.returncode, 0, result.stderr)
        sheet = openpyxl.load_workbook(self.path("Book1.xlsx")).active
        self.assertIn("Quarters", [c.value for row in sheet.iter_rows() for c in row])

    def test_without_a_display_it_says_so(self):
        result = desktop("--no-open")
        self.assertEqual(result.returncode, 2)
        self.assertIn("no display", result.stderr)
        self.assertEqual(result.stdout, "")

    def test_help_and_bad_options_need_no_display(self):
        result = desktop("--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn("usage: gridkit-desktop", result.stdout)
        result = desktop("--version")
        self.assertEqual((result.returncode, result.stdout),
                         (0, f"gridkit-desktop {cli.project_version()}\n"))
        for args in (["--colour", "red"], ["--grid"], ["--query", "SELECT 1"]):
            with self.subTest(args):
                result = desktop(*args)
                self.assertEqual(result.returncode, 2)
                self.assertIn("usage: gridkit-desktop", result.stderr)

    def test_a_button_the_window_lacks_fails_the_run(self):
        result = desktop("--output", self.dir, "--no-open", "--click", "Launch", "--quit",
                         env=OFFSCREEN)
        self.assertEqual(result.returncode, 1)
        self.assertIn('no button or action "Launch"', result.stderr)

    def test_the_progress_bar_follows_the_windows_width_both_ways(self):
        widths = []
        for size in ("980x640", "700x640", "1200x640", "980x640"):
            result = desktop("--no-open", "--resize", size, "--field", "Progress", "--type", "",
                             "--quit", env=OFFSCREEN)
            self.assertEqual(result.returncode, 0, result.stderr)
            widths.append(int(result.stdout.split(", ")[1].split()[0]))
        narrow_then_wide = []
        result = desktop("--no-open", "--resize", "700x640", "--resize", "1200x640",
                         "--field", "Progress", "--type", "", "--quit", env=OFFSCREEN)
        narrow_then_wide.append(int(result.stdout.split(", ")[1].split()[0]))
        self.assertLess(widths[1], widths[0], "narrower with the window")
        self.assertGreater(widths[2], widths[0], "wider with the window")
        self.assertEqual(widths[3], widths[0])
        # Grown back after shrinking, it is as wide as it would have been.
        self.assertEqual(narrow_then_wide[0], widths[2])

    def big_grid(self, rows):
        path = self.path("big.json")
        cells = [["Item", "Amount", "Date"]] + [
            [f"Item {r}", f"{r * 1.25:.2f}", "05/12/2026"] for r in range(rows)]
        with open(path, "w", encoding="utf-8") as out:
            json.dump({"cells": cells, "colWidth": [2000, 1400, 1400]}, out)
        return path

    def test_the_print_preview_shows_the_reports_pages(self):
        grid = self.big_grid(300)
        preview = desktop("--grid", grid, "--output", self.dir, "--no-open",
                          "--click", "Print preview", "--quit", env=OFFSCREEN)
        self.assertEqual(preview.returncode, 0, preview.stderr)
        printed = desktop("--grid", grid, "--output", self.dir, "--no-open",
                          "--click", "Print", "--quit", env=OFFSCREEN)
        self.assertEqual(printed.returncode, 0, printed.stderr)
        pages = len(cli.pdf_pages(self.path("Sales report.pdf")))
        self.assertGreater(pages, 1)
        self.assertEqual(preview.stdout.strip(), f"Print preview: {pages} pages")

    def test_a_job_shows_the_window_busy_and_the_menu_exports_to_a_file(self):
        result = desktop("--grid", self.big_grid(3000), "--output", self.dir, "--no-open",
                         "--busy-report", "--click", "Export", "--quit", env=OFFSCREEN)
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        # From inside the job: the status says so and no job can start.
        self.assertRegex(lines[0], r"^busy: Exporting to .*Sales by region\.xlsx…$")
        controls = [line.strip() for line in lines[1:] if line.startswith("  ")]
        self.assertIn("Export: disabled", controls)
        self.assertIn("Print preview: disabled", controls)
        self.assertIn("Export to spreadsheet: disabled", controls)
        self.assertEqual([c for c in controls if c.endswith(": enabled")], [])
        # Afterwards the workbook is where the menu's export put it.
        self.assertTrue(lines[-1].startswith("Workbook "), lines[-1])
        sheet = openpyxl.load_workbook(self.path("Sales by region.xlsx")).active
        self.assertEqual(sheet.max_row, 3000 + 4)


if __name__ == "__main__":
    cli.main()
