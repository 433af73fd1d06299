# SPDX-License-Identifier: MIT
"""gridkit lookup: the pick-list over real databases (SQLite, and PostgreSQL
when the tests' server runs), its answers, what its window showed, its
errors, and the same JSON from the real Qt dialog as from the headless one."""

import json
import os
import sqlite3
import subprocess
import tempfile
import unittest

import gridkit_cli as cli

CUSTOMERS = [
    (" A1 ", "ALPHA", "Gold", 22.0, "2026-12-13"),
    ("AB1", "BRAVO", "Iron", 12.5, None),
    ("AB2", "charlie", "Lead", 3.0, "2025-01-31"),
    ("B1", "DELTA", None, None, "2024-02-29"),
]
QUERY = "SELECT code, name, city, balance, since FROM customers ORDER BY code"


def make_database(folder, rows=CUSTOMERS, name="customers.db"):
    path = os.path.join(folder, name)
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE customers (code VARCHAR(6), name VARCHAR(40), city VARCHAR(4), "
               "balance DOUBLE, since DATE)")
    db.executemany("INSERT INTO customers VALUES (?, ?, ?, ?, ?)", rows)
    db.commit()
    db.close()
    return path


def lookup(database, *args, toolkit="headless", env=None, query=QUERY):
    result = cli.run("lookup", "--sqlite", database, "--query", query, "--toolkit", toolkit, *args,
                     env=env)
    return result, json.loads(result.stdout) if result.stdout else None


class LookupTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.db = make_database(cls.folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_grid_and_window_as_filled(self):
        result, report = lookup(self.db, "--keys", "{esc}", "--frmcap", "Customers")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(report["result"], "0")
        self.assertEqual(report["caption"], "Customers")
        self.assertEqual((report["height"], report["width"], report["left"]), (3780, 7725, 2400))
        self.assertEqual([c["header"] for c in report["columns"]],
                         ["Code", "Name", "City", "Balance", "Since"])
        # five fields: 900 and 1500, then declared sizes 4 (960), 8 and 8 (1150)
        self.assertEqual([c["width"] for c in report["columns"]], [900, 1500, 960, 1150, 1150])
        self.assertEqual(report["columns"][1]["alignment"], 1)
        self.assertEqual(report["rows"], 5)
        self.assertEqual(report["grid"][1], [" A1 ", "ALPHA", "Gold", "22.00", "13/12/2026"])
        self.assertEqual(report["grid"][4], ["B1", "DELTA", "", "", "29/02/2024"])
        self.assertEqual(report["messages"], [])
        self.assertIsNone(report["error"])

    def test_answers(self):
        cases = [
            (["--keys", "AB{enter}"], "AB1"),
            (["--keys", "{focus:genview}{enter}"], " A1 "),
            (["--keys", "{focus:genview}{enter}", "--retfldno2", "3", "--retfldno3", "4"],
             "A1-Gold\\22.00"),
            (["--keys", "{focus:txtfind}ch{enter}"], " A1 "),
            (["--keys", "{click:3}", "--retfldno", "2"], "charlie"),
            (["--keys", "AB{close}"], "0"),
            (["--keys", "AB"], "0"),
        ]
        for args, answer in cases:
            with self.subTest(args=args):
                result, report = lookup(self.db, *args)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(report["result"], answer)

    def test_information_lines_grow_the_window(self):
        _, report = lookup(self.db, "--keys", "{focus:genview}{down}{esc}", "--settextno1", "1",
                           "--settextno2", "3")
        self.assertEqual(report["height"], 4575)
        self.assertEqual(report["lbstext"], "Code : AB1")
        self.assertEqual(report["lbstext2"], "City : Iron")
        self.assertEqual((report["row"], report["topRow"]), (2, 1))

    def test_an_empty_list_answers_zero_and_tells_only_for_y(self):
        for msgreq, told in (("Y", True), ("y", False)):
            with self.subTest(msgreq=msgreq):
                result, report = lookup(self.db, "--count-unknown", "--msgreq", msgreq,
                                        "--keys", "{enter}")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(report["result"], "0")
                expected = [{"text": "No Information to View", "title": "Help - Error",
                             "icon": "critical", "buttons": "ok"}] if told else []
                self.assertEqual(report["messages"], expected)

    def test_calls_reuse_the_dialog(self):
        result, reports = lookup(self.db, "--keys", "B{enter}", "--calls", "3")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([r["result"] for r in reports], ["B1", "B1", "B1"])

    def test_a_column_beyond_the_fields_is_an_error(self):
        result, report = lookup(self.db, "--keys", "{enter}", "--settextno2", "6")
        self.assertEqual(result.returncode, 1)
        self.assertIsNone(report["result"])
        self.assertEqual(report["error"]["number"], 9)

    def test_more_than_32766_records_overflow(self):
        with tempfile.TemporaryDirectory() as folder:
            rows = [(f"C{i:05}", "x", "y", 1.0, None) for i in range(32767)]
            big = make_database(folder, rows)
            result, report = lookup(big, "--keys", "{enter}")
            self.assertEqual(result.returncode, 1)
            self.assertEqual(report["error"]["number"], 6)
            self.assertEqual(report["rows"], 32767)

    def test_bad_input(self):
        for args in (["--keys", "{nope}"], ["--calls", "0"], ["--retfldno", "x"]):
            with self.subTest(args=args):
                result, _ = lookup(self.db, *args)
                self.assertEqual(result.returncode, 2)
        result = cli.run("lookup", "--sqlite", self.db + ".missing", "--query", QUERY)
        self.assertEqual(result.returncode, 2)
        self.assertFalse(os.path.exists(self.db + ".missing"))
        result = cli.run("lookup", "--sqlite", self.db, "--query", "SELECT nope FROM customers")
        self.assertEqual(result.returncode, 2)
        self.assertIn("nope", result.stderr)

    def test_the_qt_dialog_gives_the_same_json(self):
        scripts = [
            ["--keys", "AB{bs}{bs}B{enter}"],
            ["--keys", "{focus:genview}{down}{down}{enter}", "--settextno1", "3"],
            ["--keys", "{focus:txtfind}delta{enter}", "--retfldno2", "2"],
            ["--keys", "{click:3}", "--calls", "2"],
            ["--keys", "{focus:genview}b{bs}a{close}", "--gridwidth", "9000", "--gridleft", "300"],
            ["--keys", "{enter}", "--count-unknown", "--msgreq", "Y"],
            ["--keys", "{focus:genview}{right}{esc}", "--settextno1", "3"],
            ["--keys", "{focus:genview}A\U0001F600{esc}"],
            # Forced widths are taken within 0 and the widest a grid shows.
            ["--keys", "{esc}", "--setwidcol1", "1", "--sizwidcol1", "-500", "--setwidcol2", "2",
             "--sizwidcol2", "2000000000"],
        ]
        for args in scripts:
            with self.subTest(args=args):
                headless = lookup(self.db, *args)
                real = lookup(self.db, *args, toolkit="qt")
                self.assertEqual(real[0].returncode, headless[0].returncode, real[0].stderr)
                self.assertEqual(real[1], headless[1])

    def test_the_users_regional_settings_on_both_toolkits(self):
        db = make_database(self.folder.name, [("R1", "BIG", "Oslo", 1234567.89, "2024-03-05")],
                           "regional.db")
        cases = {"the machine's (LC_ALL)": ([], {"LC_ALL": "de_DE.UTF-8"}),
                 "--locale": (["--locale", "de_DE"], None)}
        for name, (extra, env) in cases.items():
            with self.subTest(name):
                args = ["--keys", "{focus:genview}{enter}", "--retfldno", "4", *extra]
                headless = lookup(db, *args, env=env)
                real = lookup(db, *args, toolkit="qt", env=env)
                self.assertEqual(headless[0].returncode, 0, headless[0].stderr)
                # The answer is the grid's cell, in the user's decimal separator.
                self.assertEqual(headless[1]["result"], "1234567,89")
                self.assertEqual(headless[1]["grid"][1],
                                 ["R1", "BIG", "Oslo", "1234567,89", "05.03.2024"])
                self.assertEqual(real[1], headless[1])
        result, _ = lookup(db, "--locale", "xx_NOPE")
        self.assertEqual(result.returncode, 2)
        self.assertIn("unknown locale", result.stderr)


def postgres_conninfo():
    state = os.environ.get("GRIDKIT_POSTGRES_STATE")
    if not state or not os.path.exists(state):
        return None, "GRIDKIT_POSTGRES_STATE names no server state"
    with open(state) as f:
        lines = f.read().splitlines()
    if lines and lines[0].startswith("skip:"):
        return None, lines[0][5:].strip()
    return (lines[1], None) if len(lines) > 1 else (None, "no connection string")


class PostgresLookupTest(unittest.TestCase):
    def test_the_same_list_from_postgresql(self):
        conninfo, why_not = postgres_conninfo()
        if not conninfo:
            self.skipTest(f"no PostgreSQL server: {why_not}")
        rows = ",".join(
            "(" + ",".join("NULL" if v is None else (f"'{v}'" if isinstance(v, str) else str(v))
                           for v in row) + ")" for row in CUSTOMERS)
        sql = ("DROP TABLE IF EXISTS customers; CREATE TABLE customers (code varchar(6), "
               "name varchar(40), city varchar(4), balance double precision, since date); "
               f"INSERT INTO customers VALUES {rows};")
        made = subprocess.run(["psql", conninfo, "-q", "-v", "ON_ERROR_STOP=1", "-c", sql],
                              capture_output=True, text=True)
        self.assertEqual(made.returncode, 0, made.stderr)
        with tempfile.TemporaryDirectory() as folder:
            sqlite_db = make_database(folder)
            for keys in ("AB{enter}", "{focus:genview}{down}{esc}"):
                result = cli.run("lookup", "--postgres", conninfo, "--query", QUERY,
                                 "--keys", keys, "--settextno1", "4")
                self.assertEqual(result.returncode, 0, result.stderr)
                _, from_sqlite = lookup(sqlite_db, "--keys", keys, "--settextno1", "4")
                self.assertEqual(json.loads(result.stdout), from_sqlite)


if __name__ == "__main__":
    cli.main()
