# SPDX-License-Identifier: MIT
"""A whole sheet of rows from the command line: the export fills all
1,048,576 rows, and its first and last rows read back as written. The rows
it cannot keep in memory go to a spill file in the temporary folder, which
nothing (a finished export, or a Ctrl-C in the middle) leaves behind."""

import os
import re
import signal
import subprocess
import sys
import time
import zipfile

import gridkit_cli as cli

SHEET_ROWS = 1048576


def full_csv(path):
    """A header and enough data rows to fill the sheet."""
    with open(path, "w") as f:
        f.write("Name,Units,Amount\n")
        for r in range(1, SHEET_ROWS):
            f.write(f"Item {r},{r},{r % 1000}.25\n")


def sheet_rows(path, wanted):
    """The <row> elements numbered in wanted, read from the sheet's XML as
    it inflates, without holding the whole sheet."""
    found = {}
    tail = ""
    with zipfile.ZipFile(path) as book, book.open("xl/worksheets/sheet1.xml") as sheet:
        while chunk := sheet.read(1 << 20):
            text = tail + chunk.decode("utf-8")
            for match in re.finditer(r'<row r="(\d+)".*?</row>', text):
                if int(match.group(1)) in wanted:
                    found[int(match.group(1))] = match.group(0)
            tail = text[-4096:]
    return found


def cell_values(row_xml):
    return re.findall(r"<(?:v|t)>([^<]*)</(?:v|t)>", row_xml)


class FullSheet(cli.CliTestCase):
    def setUp(self):
        super().setUp()
        self.spill = self.path("spill")
        os.makedirs(self.spill)
        self.env = dict(os.environ, TMPDIR=self.spill)

    def open_spills(self, pid):
        """Files of the process open in the spill folder, named or not."""
        spills = []
        for fd in os.listdir(f"/proc/{pid}/fd"):
            try:
                target = os.readlink(f"/proc/{pid}/fd/{fd}")
            except OSError:
                continue
            if target.startswith(self.spill + "/"):
                spills.append(target)
        return spills

    def test_a_full_sheet_exports_and_reads_back_its_first_and_last_rows(self):
        csv = self.path("full.csv")
        full_csv(csv)
        out = self.path("full.xlsx")
        result = subprocess.run([cli.GRIDKIT, "excel", "--csv", csv, "--out", out],
                                capture_output=True, text=True, timeout=900, env=self.env,
                                stdin=subprocess.DEVNULL)
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = sheet_rows(out, {1, 2, SHEET_ROWS})
        self.assertEqual(cell_values(rows[1]), ["Name", "Units", "Amount"])
        self.assertEqual(cell_values(rows[2]), ["Item 1", "1", "1.25"])
        last = SHEET_ROWS - 1
        self.assertEqual(cell_values(rows[SHEET_ROWS]),
                         [f"Item {last}", str(last), f"{last % 1000}.25"])
        self.assertEqual(os.listdir(self.spill), [])

    def test_ctrl_c_while_rows_are_spilled_leaves_nothing_behind(self):
        csv = self.path("big.csv")
        with open(csv, "w") as f:
            f.write("Name,Units\n")
            for r in range(300000):
                f.write(f"Item {r},{r}\n")
        process = subprocess.Popen([cli.GRIDKIT, "excel", "--csv", csv, "--out",
                                    self.path("big.xlsx")], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                                   env=self.env)
        deadline = time.monotonic() + 120
        while not self.open_spills(process.pid):
            self.assertIsNone(process.poll(), "finished before rows were spilled")
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.005)
        self.assertEqual(os.listdir(self.spill), [], "a spill file has no name")
        process.send_signal(signal.SIGINT)
        process.wait(timeout=60)
        self.assertEqual(process.returncode, -signal.SIGINT)
        self.assertEqual(os.listdir(self.spill), [])
        self.assertFalse(os.path.exists(self.path("big.xlsx")))


if __name__ == "__main__":
    cli.main()
