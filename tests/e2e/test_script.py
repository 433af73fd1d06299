# SPDX-License-Identifier: MIT
"""The script host: gridkit script runs JavaScript over the classes created
by identifier. The sample scripts end to end (the workbook read back with
openpyxl, the report with pdftotext), the other grids, a control, and a
script's errors."""

import glob
import os
import subprocess
import tempfile
import unittest

import openpyxl

import gridkit_cli
from gridkit_cli import fixture, run

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
HOME = None


def setUpModule():
    # The build's servers in a user registry of the tests' own.
    global HOME
    HOME = tempfile.mkdtemp(prefix="gridkit-script-")
    os.environ["XDG_DATA_HOME"] = HOME
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    servers = sorted(glob.glob(os.path.join(os.environ["GRIDKIT_SERVERS"], "*_server.so")))
    assert len(servers) == 13, servers
    result = run("register", *servers)
    assert result.returncode == 0, result.stderr


def script(text, *args, cwd=None):
    """Runs a script given as text; returns the completed process."""
    path = os.path.join(tempfile.mkdtemp(dir=HOME), "job.js")
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return run("script", path, *args, cwd=cwd), path


def values(path):
    sheet = openpyxl.load_workbook(path).active
    return [[c.value for c in row] for row in sheet.iter_rows()]


class SampleScripts(unittest.TestCase):
    def test_the_export_script_writes_the_workbook_the_excel_command_writes(self):
        work = tempfile.mkdtemp(dir=HOME)
        late = os.path.join(work, "late.xlsx")
        result = run("script", "samples/scripts/export.js", "--out", late, cwd=SOURCE)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "exported 23 rows\n")
        self.assertIn("workbook saved to " + late, result.stderr)
        early = os.path.join(work, "early.xlsx")
        result = run("excel", "--grid", "samples/sales.json", "--head1", "Sales by region",
                     "--head2", "December 2026", "--out", early, cwd=SOURCE)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(values(late), values(early))
        sheet = openpyxl.load_workbook(late).active
        self.assertEqual(sheet["A1"].value, "Sales by region")
        self.assertTrue(sheet["A5"].font.b)

    def test_the_report_script_prints_and_catches_a_wrong_member(self):
        pdf = os.path.join(tempfile.mkdtemp(dir=HOME), "sales.pdf")
        result = run("script", "samples/scripts/report.js", "--pdf", pdf, cwd=SOURCE)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines(), [
            "printed",
            "error 438: Object doesn't support this property or method: PrintFromGrid"])
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True, check=True).stdout
        for seen in ("Vorlix Trading", "Sales", "December 2026", "Total North", "North region"):
            self.assertIn(seen, text)


class Scripts(unittest.TestCase):
    def test_a_data_grid_and_a_list_view_export_by_name(self):
        out = os.path.join(tempfile.mkdtemp(dir=HOME), "items.xlsx")
        result, _ = script(f"""
            var x = CreateObject("Pormanta.ExcelPosting");
            x.argDG = DataGrid.fromJson({fixture("datagrid.json")!r});
            x.DataGridToExcel("Data grid");
            x.argLV = ListView.fromJson({fixture("listview.json")!r});
            x.ListViewToExcel("List view", "second line");
        """, "--out", out)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(values(out)[0][0], "Data grid")
        second = out.replace(".xlsx", "-2.xlsx")
        self.assertEqual([row[0] for row in values(second)[:2]], ["List view", "second line"])

    def test_a_control_is_driven_by_name_and_its_error_is_an_exception(self):
        result, _ = script("""
            var bar = CreateObject("Mirvalo.Mirvalo");
            bar.Max = 10;
            bar.Value = 4;
            print(bar.Value, bar.Max);
            try { bar.Value = 11; } catch (e) { print(e.number, e.description); }
            var box = CreateObject("Numbers.Number");
            box.Value = 12.5;
            print(box.Value);
        """)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines(),
                         ["4 10", "-2147220661 Invalid Property Value", "12.5"])

    def test_an_uncaught_error_ends_the_script_with_its_place_number_and_text(self):
        cases = [
            ('var x = 1;\nCreateObject("No.Such");\n', ":2: error 429: ActiveX component "
             "can't create object 'No.Such': no class of this identifier is registered"),
            ('var x = CreateObject("Pormanta.ExcelPosting");\nx.argFG = 12;\n',
             ":2: error 13: Type mismatch: argFG takes an object"),
            ('var p = CreateObject("Dunmoret.Brisolet");\np.PrintFromFlexGrid();\n',
             ":2: error 449: Argument not optional: PrName"),
            ("var = ;\n", ":1: SyntaxError"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                result, path = script(text)
                self.assertEqual(result.returncode, 1)
                self.assertIn(path + message, result.stderr)

    def test_a_missing_script_or_a_stray_operand_is_a_usage_error(self):
        self.assertEqual(run("script", os.path.join(HOME, "none.js")).returncode, 2)
        self.assertEqual(run("script").returncode, 2)
        self.assertEqual(run("script", "a.js", "b.js").returncode, 2)


class Registration(unittest.TestCase):
    def test_classes_lists_what_the_servers_registered(self):
        listed = run("classes").stdout.splitlines()
        self.assertEqual(len(listed), 13)
        self.assertTrue(all(line.split()[1].startswith(os.environ["GRIDKIT_SERVERS"])
                            for line in listed))

    def test_a_file_that_is_no_class_server_is_refused_and_nothing_written(self):
        registry = os.path.join(tempfile.mkdtemp(dir=HOME), "registry.json")
        not_a_server = os.path.join(HOME, "notes.txt")
        with open(not_a_server, "w") as out:
            out.write("hello")
        for path, why in ((not_a_server, "it carries no plugin metadata"),
                          (os.path.join(HOME, "none.so"), "no such file")):
            result = run("register", path, "--registry", registry)
            self.assertEqual(result.returncode, 1)
            self.assertIn("is not a gridkit class server: " + why, result.stderr)
        self.assertFalse(os.path.exists(registry))

    def test_unregister_removes_a_servers_classes_from_the_registry_named(self):
        registry = os.path.join(tempfile.mkdtemp(dir=HOME), "registry.json")
        server = os.path.join(os.environ["GRIDKIT_SERVERS"], "libgridkit_kestrova_server.so")
        self.assertEqual(run("register", server, "--registry", registry).stdout,
                         f"registered Kestrova.Class1 in {registry}\n")
        self.assertEqual(run("unregister", server, "--registry", registry).stdout,
                         "unregistered Kestrova.Class1\n")
        self.assertEqual(run("unregister", server, "--registry", registry).stdout,
                         f"{server} has no entry in {registry}\n")


if __name__ == "__main__":
    gridkit_cli.main()
