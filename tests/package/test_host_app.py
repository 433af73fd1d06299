# SPDX-License-Identifier: MIT
"""The installed package, used as a C++ developer would use it: installed into
a staging prefix, then examples/host-app is built against it once through
find_package and once through pkg-config, run, and its workbook and report
read back with openpyxl and pdftotext.

Run as: python3 test_host_app.py BUILD_DIR SOURCE_DIR EXTRA_FLAGS
"""

import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import openpyxl

BUILD = SOURCE = FLAGS = None
STAGE = WORK = None
LIBRARIES = ["host", "engine", "host_testing", "pormanta", "nastrelle", "ostravin", "brisolet",
             "caldrino", "dunmoret", "feskadel", "gorlunde", "numbers", "hevrastil", "lumbrecht",
             "mirvalo", "kestrova", "platform_xlsx", "platform_qt", "platform_qtwidgets",
             "widgets", "hosting"]
IDENTIFIERS = ["Brisolet.Caldrino", "Caldrino.Caldrino", "Dunmoret.Brisolet", "Feskadel.Feskadel",
               "Gorlunde.Gorlunde", "Hevrastil.mcontrol", "Kestrova.Class1", "Lumbrecht.GenNumber",
               "Mirvalo.Mirvalo", "Nastrelle.FlexGridToCsvPosting", "Numbers.Number",
               "Ostravin.ClsOstravin", "Pormanta.ExcelPosting"]


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, timeout=300, **kwargs)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(args)} failed ({result.returncode}):\n"
                             f"{result.stdout}\n{result.stderr}")
    return result


def setUpModule():
    global STAGE, WORK
    WORK = tempfile.mkdtemp(prefix="gridkit-package-")
    STAGE = os.path.join(WORK, "stage")
    run(["cmake", "--install", BUILD, "--prefix", STAGE])


def tearDownModule():
    shutil.rmtree(WORK, ignore_errors=True)


def library_dir():
    (found,) = glob.glob(os.path.join(STAGE, "lib*", "libgridkit_host.so"))
    return os.path.dirname(found)


def build_with_find_package(example, folder, source=None, extra=()):
    """Builds examples/EXAMPLE (or the project at SOURCE) against the staged
    install in WORK/FOLDER."""
    build = os.path.join(WORK, folder)
    configure = ["cmake", "-S", source or os.path.join(SOURCE, "examples", example), "-B", build,
                 "-G", "Ninja", f"-DCMAKE_PREFIX_PATH={STAGE}", *extra]
    if FLAGS:
        configure += [f"-DCMAKE_CXX_FLAGS={FLAGS}", f"-DCMAKE_EXE_LINKER_FLAGS={FLAGS}"]
    run(configure)
    run(["cmake", "--build", build])
    return build


class Installed(unittest.TestCase):
    def test_the_version_header_carries_the_projects_version(self):
        with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as cmake:
            version = re.search(r"project\(gridkit VERSION ([0-9.]+)", cmake.read()).group(1)
        with open(os.path.join(STAGE, "include", "gridkit", "version.h"), encoding="utf-8") as h:
            text = h.read()
        self.assertIn(f'#define GRIDKIT_VERSION_STRING "{version}"', text)
        major, minor, patch = version.split(".")
        for name, value in (("MAJOR", major), ("MINOR", minor), ("PATCH", patch)):
            self.assertIn(f"#define GRIDKIT_VERSION_{name} {value}\n", text)

    def test_headers_carry_the_gridkit_prefix(self):
        include = os.path.join(STAGE, "include")
        self.assertTrue(os.path.isfile(os.path.join(include, "gridkit/export/excel_posting.h")))
        bare = []
        for path in glob.glob(os.path.join(include, "**/*.h"), recursive=True):
            with open(path) as f:
                for line in f:
                    m = re.match(r'#include ["<](?!gridkit/)([a-z_]+/)', line)
                    if m and m.group(1) in ("host/", "engine/", "export/", "print/", "entry/", "platform/"):
                        bare.append(f"{path}: {line.strip()}")
        self.assertEqual(bare, [])
        # Internal headers of a deliverable stay in the build.
        self.assertFalse(os.path.exists(os.path.join(include, "gridkit/export/flex_grid_walk.h")))

    def test_every_installed_header_compiles_from_the_prefix_alone(self):
        include = os.path.join(STAGE, "include")
        headers = sorted(os.path.relpath(p, include)
                         for p in glob.glob(os.path.join(include, "gridkit/**/*.h"),
                                            recursive=True))
        self.assertIn("gridkit/entry/feskadel/feskadel.h", headers)
        source = os.path.join(WORK, "all_headers.cpp")
        with open(source, "w") as f:
            f.writelines(f"#include <{h}>\n" for h in headers)
        # The Qt Widgets adapters' headers name Qt's: their pkg-config file
        # brings Qt's flags with the package's own.
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.join(library_dir(), "pkgconfig"))
        flags = run(["pkg-config", "--cflags", "gridkit-platform-qtwidgets"], env=env).stdout.split()
        self.assertIn(include, [os.path.realpath(f[2:]) for f in flags if f.startswith("-I")])
        run(["c++", "-std=c++20", "-fsyntax-only", "-fPIC", "-Wall", "-Wextra", "-Werror", *flags,
             source])

    def test_libraries_are_versioned_and_export_only_their_api(self):
        libs = library_dir()
        for name in LIBRARIES:
            with self.subTest(library=name):
                file = "gridkit_" + name
                real = os.path.join(libs, f"lib{file}.so.0.2.0")
                self.assertTrue(os.path.isfile(real), real)
                dynamic = run(["readelf", "-d", real]).stdout
                self.assertIn(f"Library soname: [lib{file}.so.0]", dynamic)
        # Every library file carries the project's name.
        bare = [f for f in os.listdir(libs) if f.startswith("lib") and ".so" in f
                and not f.startswith("libgridkit_")]
        self.assertEqual(bare, [])
        symbols = run(["nm", "-D", "--defined-only", "-C",
                       os.path.join(libs, "libgridkit_host.so")]).stdout
        self.assertIn("gridkit::host::ReadNumber", symbols)
        self.assertNotIn("nlohmann", symbols)
        self.assertNotIn("gridkit::host::(anonymous namespace)", symbols)

    def test_one_pkg_config_file_per_library(self):
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.join(library_dir(), "pkgconfig"))
        for name in LIBRARIES:
            module = "gridkit-" + name.replace("_", "-")
            with self.subTest(module=module):
                version = run(["pkg-config", "--modversion", module], env=env).stdout.strip()
                self.assertEqual(version, "0.2.0")
        flags = run(["pkg-config", "--cflags", "--libs", "gridkit-pormanta"], env=env).stdout
        self.assertIn("-lgridkit_pormanta", flags)
        self.assertIn("-lgridkit_host", flags)


class HostApp(unittest.TestCase):
    """The example host, built two ways, writes a workbook and a report."""

    def check_outputs(self, out):
        book = openpyxl.load_workbook(os.path.join(out, "sales.xlsx"))
        sheet = book.worksheets[0]
        self.assertEqual(sheet["A1"].value, "Sales by region")
        self.assertEqual([c.value for c in sheet[4]], ["Region", "Units", "Revenue"])
        self.assertTrue(sheet["A4"].font.b)
        self.assertEqual((sheet["B5"].value, sheet["C5"].value), (1500, 1234.5))
        self.assertEqual(sheet["C5"].number_format, "#,##0.00")
        text = run(["pdftotext", "-layout", os.path.join(out, "sales.pdf"), "-"]).stdout
        self.assertIn("Sales by region", text)
        self.assertRegex(text, r"Total\s+1820\s+1,334.45")

    def run_app(self, program, name):
        out = os.path.join(WORK, name + "-out")
        os.makedirs(out)
        result = run([program, out], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        self.assertEqual(result.stderr, "")
        self.check_outputs(out)

    def test_through_find_package(self):
        build = build_with_find_package("host-app", "cmake-build")
        self.run_app(os.path.join(build, "host-app"), "cmake")

    def test_through_pkg_config(self):
        libs = library_dir()
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.join(libs, "pkgconfig"))
        flags = run(["pkg-config", "--cflags", "--libs", "gridkit-pormanta", "gridkit-brisolet",
                     "gridkit-platform-xlsx", "gridkit-platform-qt",
                     "gridkit-host-testing"], env=env).stdout.split()
        program = os.path.join(WORK, "host-app-pc")
        run(["c++", "-std=c++20", *FLAGS.split(),
             os.path.join(SOURCE, "examples/host-app/main.cpp"), "-o", program, *flags,
             f"-Wl,-rpath,{libs}"])
        self.run_app(program, "pkg-config")


class Consumers(unittest.TestCase):
    """Consumers of the package as a C++ developer writes them."""

    def consumer(self, name):
        return os.path.join(SOURCE, "tests", "package", "consumers", name)

    def test_every_library_through_find_package(self):
        build = build_with_find_package(None, "every-library", self.consumer("every-library"))
        result = run([os.path.join(build, "every-library")], cwd=WORK,
                     env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        self.assertEqual(result.stdout.splitlines(),
                         ["host 12.5", "entry 12.50", "export 3", "print 3", "lookup",
                          "platform 96"])

    def test_a_pure_cpp_consumer_needs_no_qt(self):
        # Qt hidden from find_package: naming only the components it uses,
        # the consumer configures, builds and runs without it.
        build = build_with_find_package(None, "pure-cpp", self.consumer("pure-cpp"),
                                        ["-DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE"])
        out = os.path.join(WORK, "pure.xlsx")
        run([os.path.join(build, "pure-cpp"), out])
        sheet = openpyxl.load_workbook(out).active
        self.assertEqual(sheet["A1"].value, "Units")
        # Without components, the same view fails on the missing Qt: the
        # check above is not vacuous.
        with self.assertRaises(AssertionError):
            build_with_find_package(None, "every-library-no-qt", self.consumer("every-library"),
                                    ["-DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE"])


class QtFormApp(unittest.TestCase):
    """A Qt Widgets host of its own, built through find_package: its table is
    exported and its amount field takes keys."""

    def test_through_find_package(self):
        build = build_with_find_package("qt-form-app", "qt-form-build")
        out = os.path.join(WORK, "qt-form-out")
        os.makedirs(out)
        result = run([os.path.join(build, "qt-form-app"), out],
                     env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        lines = result.stdout.splitlines()
        self.assertEqual(lines[:2], ["Value 12.5", "Quantity 3.25"])
        self.assertEqual(lines[2], os.path.join(out, "Book1.xlsx"))
        sheet = openpyxl.load_workbook(lines[2]).active
        self.assertEqual(sheet["A1"].value, "Sales by region")
        self.assertEqual([c.value for c in sheet[5]], ["North", 1500])


class DesignerForm(unittest.TestCase):
    """The controls as Qt widgets: a form made in Qt Designer, built with uic
    against the package, and the Designer plugin installed where Qt looks."""

    def test_the_form_builds_with_uic_and_runs(self):
        build = build_with_find_package("designer-form", "designer-form-build")
        result = run([os.path.join(build, "designer-form"), "--type", "ab1c"],
                     env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        lines = result.stdout.splitlines()
        self.assertEqual(lines[0], "saved BackColor,Font,FontBold,FontName,FontSize,MaxLength,"
                                   "Text,Value")
        # The values the form gives, the keys typed and the signals' work.
        self.assertEqual(lines[1:], ["amount 150 150", "price 3.5 3.5", "quantity 456789.00",
                                     "code AB1C", "weight 7.25 7.25 600,60,255",
                                     "progress 150/200"])

    def test_the_designer_plugin_is_in_qts_plugin_folder_and_finds_its_libraries(self):
        (plugin,) = glob.glob(os.path.join(STAGE, "lib*", "**", "plugins", "designer",
                                           "libgridkit_designer.so"), recursive=True)
        self.assertNotIn("not found", run(["ldd", plugin]).stdout)


class ClassServers(unittest.TestCase):
    """The installed class servers: cmake --install registered them in the
    prefix's registry; the installed gridkit lists them, prints each type
    library, and a user's registry wins over the system's."""

    def gridkit(self, *args):
        home = tempfile.mkdtemp(dir=WORK)
        env = dict(os.environ, XDG_DATA_HOME=home, QT_QPA_PLATFORM="offscreen")
        return run([os.path.join(STAGE, "bin", "gridkit"), *args], env=env), env

    def registered(self, env):
        listed = run([os.path.join(STAGE, "bin", "gridkit"), "classes"], env=env).stdout
        return dict(line.split(None, 1) for line in listed.splitlines())

    def test_cmake_install_registered_every_server_of_the_prefix(self):
        _, env = self.gridkit("classes")
        classes = self.registered(env)
        self.assertEqual(sorted(classes), IDENTIFIERS)
        servers = os.path.join(STAGE, "lib", "gridkit", "servers")
        for identifier, server in classes.items():
            self.assertEqual(os.path.dirname(server), servers, identifier)
            self.assertNotIn("not found", run(["ldd", server]).stdout)

    def test_every_class_prints_its_type_library(self):
        for identifier in IDENTIFIERS:
            with self.subTest(identifier):
                result, _ = self.gridkit("typelib", identifier)
                library = json.loads(result.stdout)
                self.assertEqual(library["identifier"], identifier)
                self.assertEqual(library["class"], identifier.split(".")[1])

    def test_the_users_registry_wins_until_its_entry_is_removed(self):
        (server,) = glob.glob(os.path.join(STAGE, "lib", "gridkit", "servers",
                                           "libgridkit_pormanta_server.so"))
        copy = os.path.join(tempfile.mkdtemp(dir=WORK), "libgridkit_pormanta_server.so")
        shutil.copy(server, copy)
        _, env = self.gridkit("classes")
        gridkit = os.path.join(STAGE, "bin", "gridkit")
        run([gridkit, "register", copy], env=env)
        self.assertEqual(self.registered(env)["Pormanta.ExcelPosting"], copy)
        run([gridkit, "unregister", copy], env=env)
        self.assertEqual(self.registered(env)["Pormanta.ExcelPosting"], server)

    def test_every_class_is_registered_created_called_by_name_and_unregistered(self):
        gridkit = os.path.join(STAGE, "bin", "gridkit")
        servers = sorted(glob.glob(os.path.join(STAGE, "lib", "gridkit", "servers", "*.so")))
        _, env = self.gridkit("classes")
        user = os.path.join(env["XDG_DATA_HOME"], "gridkit", "registry.json")
        run([gridkit, "register", *servers], env=env)
        with open(user, encoding="utf-8") as registry:
            self.assertEqual(sorted(json.load(registry)["classes"]), IDENTIFIERS)
        # One member of each class, read or called by name.
        script = os.path.join(WORK, "every-class.js")
        with open(script, "w", encoding="utf-8") as out:
            out.write("""
                var grid = Grid.fromJson(%r);
                var calls = {
                  "Pormanta.ExcelPosting": function (o) { o.argFG = grid; return o.argFG.Rows; },
                  "Nastrelle.FlexGridToCsvPosting": function (o) { o.ArgFG = grid; return o.ArgFG.Cols; },
                  "Ostravin.ClsOstravin": function (o) { o.UpdateGridToExcel(grid, null); return "filled"; },
                  "Brisolet.Caldrino": function (o) { return o.PrintFromFlexGrid("No such printer"); },
                  "Caldrino.Caldrino": function (o) { return o.PrintFromListView("No such printer"); },
                  "Dunmoret.Brisolet": function (o) { return o.GBoth; },
                  "Kestrova.Class1": function (o) {
                    try { o.genviewfill(null); } catch (e) { return e.number; } },
                  "Feskadel.Feskadel": function (o) { o.Text = "12.5"; return o.Text; },
                  "Gorlunde.Gorlunde": function (o) { return o.MaxLength; },
                  "Numbers.Number": function (o) { o.Value = 7; return o.Value; },
                  "Hevrastil.mcontrol": function (o) { return o.keyc1(97); },
                  "Lumbrecht.GenNumber": function (o) { return o.Value; },
                  "Mirvalo.Mirvalo": function (o) { o.Max = 4; o.Value = 1; return o.Value; }
                };
                for (var id in calls) print(id, calls[id](CreateObject(id)));
            """ % os.path.join(SOURCE, "samples", "sales.json"))
        result = run([gridkit, "script", script, "--out", os.path.join(WORK, "every.xlsx")],
                     env=env)
        answers = dict(line.split(" ", 1) for line in result.stdout.splitlines())
        self.assertEqual(sorted(answers), IDENTIFIERS)
        self.assertEqual(answers["Pormanta.ExcelPosting"], "23")
        self.assertEqual(answers["Brisolet.Caldrino"], "Invalid Printer Name")
        self.assertEqual(answers["Kestrova.Class1"], "91")
        self.assertEqual(answers["Mirvalo.Mirvalo"], "1")
        run([gridkit, "unregister", *servers], env=env)
        with open(user, encoding="utf-8") as registry:
            self.assertEqual(json.load(registry)["classes"], {})

    def test_a_late_bound_host_creates_and_calls_by_name(self):
        build = build_with_find_package("late-bound", "late-bound-build")
        out = os.path.join(WORK, "late-bound.xlsx")
        result = run([os.path.join(build, "late-bound"), out],
                     env=dict(os.environ, QT_QPA_PLATFORM="offscreen",
                              XDG_DATA_HOME=tempfile.mkdtemp(dir=WORK)))
        self.assertEqual(result.stdout.splitlines(), [
            "exported " + out, "report: Invalid Printer Name",
            "error 438: Object doesn't support this property or method: FlexGridToExcle",
            "error 438: Object doesn't support this property or method: argXY",
            "unloaded 2"])
        sheet = openpyxl.load_workbook(out).active
        rows = [list(row) for row in sheet.iter_rows(values_only=True)]
        self.assertEqual(rows[0][0], "Sales by region")
        self.assertIn(["North", 6702.5], rows)


class FeatureExamples(unittest.TestCase):
    """One example per feature under examples/, each built against the
    package and run offscreen as its comment says."""

    def build_and_run(self, example, *args):
        build = build_with_find_package(example, f"{example}-build")
        return run([os.path.join(build, example), *args],
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout.splitlines()

    def out_dir(self, name):
        folder = os.path.join(WORK, name)
        os.makedirs(folder, exist_ok=True)
        return folder

    @staticmethod
    def rows(path):
        return [list(row) for row in openpyxl.load_workbook(path).active.iter_rows(values_only=True)]

    def test_workbook_export_from_a_table_a_query_view_and_a_tree(self):
        out = self.out_dir("workbook-export-out")
        lines = self.build_and_run("workbook-export", out)
        self.assertEqual(lines, [os.path.join(out, name) for name in
                                 ("table.xlsx", "customers.xlsx", "regions.xlsx")])
        table = self.rows(lines[0])
        self.assertEqual(table[0][0], "Sales")
        self.assertIn(["Product", "Units", "Revenue"], table)
        self.assertIn(["Tea", 1234, 1234.5], table)
        customers = self.rows(lines[1])
        self.assertIn(["code", "name", "balance"], customers)
        self.assertIn(["C040", "Customer 040", 500], customers)
        self.assertEqual(len([r for r in customers if r[0] and str(r[0]).startswith("C0")]), 40)
        self.assertIn(["North", 6702.5], self.rows(lines[2]))

    def test_csv_export(self):
        out = self.out_dir("csv-export-out")
        (path,) = self.build_and_run("csv-export", out)
        self.assertEqual(path, os.path.join(out, "FlexGrid.Csv"))
        with open(path, "rb") as csv:
            self.assertEqual(csv.read(), b'Customers\r\nCustomer,Note\r\n"Acme, Ltd",'
                                         b'"says ""urgent"""\r\nCalder Foods,none\r\n')

    def test_print_report_to_pdf(self):
        pdf = os.path.join(self.out_dir("print-report-out"), "orders.pdf")
        self.assertEqual(self.build_and_run("print-report", pdf), [])
        text = run(["pdftotext", "-layout", pdf, "-"]).stdout
        self.assertGreater(text.count("\f"), 1, "more than one page")
        self.assertIn("Orders by day", text)
        self.assertRegex(text, r"Day\s+Orders\s+Revenue")
        self.assertIn("Total", text)

    def test_progress_follows_a_long_export(self):
        out = self.out_dir("progress-export-out")
        path, moved = self.build_and_run("progress-export", out)
        self.assertEqual(path, os.path.join(out, "long.xlsx"))
        found = re.fullmatch(r"the bar moved (\d+) times and ended at 30001 of 30001", moved)
        self.assertIsNotNone(found, moved)
        self.assertTrue(50 <= int(found.group(1)) <= 102, moved)
        self.assertEqual(openpyxl.load_workbook(path).active.max_row, 30001 + 2)

    def test_lookup_over_sqlite(self):
        (database,) = glob.glob(os.path.join(STAGE, "share", "gridkit", "samples", "sales.sqlite"))
        self.assertEqual(self.build_and_run("lookup-sqlite", database, "CA"),
                         ["CA105-CALDER FOODS"])


class QuickStart(unittest.TestCase):
    """The README's quick start, exactly as the page shows it: its two files
    taken from the page, built against the package and run."""

    def test_the_readmes_quick_start_compiles_and_exports(self):
        with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as page:
            readme = page.read()
        project = os.path.join(WORK, "quick-start")
        os.makedirs(project)
        for name in ("main.cpp", "CMakeLists.txt"):
            found = re.search(r"<!-- quick-start: " + re.escape(name) +
                              r" -->\n```\w*\n(.*?)\n```", readme, re.S)
            self.assertIsNotNone(found, f"the README shows {name}")
            with open(os.path.join(project, name), "w", encoding="utf-8") as out:
                out.write(found.group(1) + "\n")
        build = build_with_find_package(None, "quick-start-build", source=project)
        run_in = os.path.join(WORK, "quick-start-run")
        os.makedirs(run_in)
        run([os.path.join(build, "quickstart")], cwd=run_in,
            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        rows = [list(row) for row in
                openpyxl.load_workbook(os.path.join(run_in, "sales.xlsx")).active
                .iter_rows(values_only=True)]
        self.assertEqual(rows[0][0], "Sales")
        self.assertIn(["Product", "Units"], rows)
        self.assertIn(["Tea", 1234], rows)
        self.assertIn(["Cake", 12], rows)


if __name__ == "__main__":
    BUILD, SOURCE, FLAGS = (os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                            sys.argv[3])
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
