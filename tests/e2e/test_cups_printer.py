# SPDX-License-Identifier: MIT
"""A report printed by name to a real CUPS queue (GridkitPDF, a cups-pdf
printer that scripts/start-cups adds): the queue is listed, the job's PDF
arrives and shows the report, and a job that stops after its document began
(and is abandoned) prints nothing. Skipped where CUPS does not run, except
in CI, which starts it.

cups-pdf prints through Ghostscript, whose fonts keep no text to extract:
the page is compared, rendered, with the same report on the built-in PDF
printer (lines of type, and ink within a fifth)."""

import glob
import os
import subprocess
import time

import gridkit_cli as cli

QUEUE = "GridkitPDF"
OUTPUT = os.path.expanduser("~/PDF")


def queue_ready():
    return subprocess.run(["lpstat", "-p", QUEUE], capture_output=True).returncode == 0


def pdfs():
    """The PDFs cups-pdf wrote, with when: it names a file after the job's
    title, so a later job may write the same name again."""
    return {(path, os.stat(path).st_mtime_ns) for path in glob.glob(os.path.join(OUTPUT, "*.pdf"))}


def signature(pdf):
    """Per page: the lines of type and the dark pixels, rendered at 40 dpi."""
    prefix = pdf + "-page"
    subprocess.run(["pdftoppm", "-r", "40", "-gray", pdf, prefix], check=True,
                   capture_output=True, timeout=60)
    pages = []
    for path in sorted(glob.glob(prefix + "-*.pgm")):
        with open(path, "rb") as f:
            data = f.read()
        width, height = map(int, data.split(b"\n", 3)[1].split())
        pixels = data[-width * height:]
        rows = [sum(1 for x in pixels[r * width:(r + 1) * width] if x < 128)
                for r in range(height)]
        lines = sum(1 for r in range(height) if rows[r] and (r == 0 or not rows[r - 1]))
        pages.append((lines, sum(rows)))
        os.remove(path)
    return pages


def jobs_pending():
    return subprocess.run(["lpstat", "-o", QUEUE], capture_output=True, text=True).stdout.strip()


def require_queue(test):
    if not queue_ready():
        if os.environ.get("CI") == "true":
            test.fail(f"the CUPS queue {QUEUE} is missing: .ci/run starts it")
        test.skipTest(f"no CUPS queue {QUEUE} (scripts/start-cups adds it, as root)")


class CupsPrinter(cli.CliTestCase):
    def setUp(self):
        super().setUp()
        require_queue(self)

    def print_report(self, *options, printer=QUEUE):
        return cli.run("print", "--grid", cli.fixture("small.json"), "--printer", printer,
                       "--page-head1", "Printed through CUPS", "--no-print-date", *options)

    def wait_for_new_pdf(self, before, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            new = pdfs() - before
            if new and not jobs_pending():
                return new
            time.sleep(0.2)
        return pdfs() - before

    def test_the_queue_is_listed(self):
        result = cli.run("printers")
        self.assertEqual(result.returncode, 0)
        self.assertIn(QUEUE, result.stdout.splitlines())

    def test_a_report_arrives_as_a_pdf(self):
        before = pdfs()
        result = self.print_report()
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        new = self.wait_for_new_pdf(before, 60)
        self.assertEqual(len(new), 1, "the job's PDF did not arrive")
        direct = self.path("direct.pdf")
        self.assertEqual(self.print_report("--pdf", direct, printer="PDF").returncode, 0)
        printed, expected = signature(new.pop()[0]), signature(direct)
        self.assertEqual([lines for lines, _ in printed], [lines for lines, _ in expected])
        for (_, ink), (_, expected_ink) in zip(printed, expected):
            self.assertLess(abs(ink - expected_ink), expected_ink / 5, (printed, expected))

    def test_an_abandoned_job_prints_nothing(self):
        before = pdfs()
        # A group column outside the grid stops the job after its document
        # began: the document is abandoned.
        result = self.print_report("--gp-head-diff-by", "bold", "--gp-head-col", "99")
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(self.wait_for_new_pdf(before, 5), set())
        self.assertEqual(jobs_pending(), "")


class QueueNamedPdf(cli.CliTestCase):
    """A CUPS queue named "PDF" (as Debian's cups-pdf makes one) takes that
    name from the built-in printer: a file asked for on it would never be
    written, so the request is refused, and "gridkit PDF" still reaches the
    built-in printer."""

    def setUp(self):
        super().setUp()
        require_queue(self)
        added = subprocess.run(["lpadmin", "-p", "PDF", "-E", "-v", "cups-pdf:/"],
                               capture_output=True, text=True)
        if added.returncode != 0:
            self.skipTest("cannot add a queue named PDF: " + added.stderr)
        self.addCleanup(subprocess.run, ["lpadmin", "-x", "PDF"], capture_output=True)

    def test_the_alias_is_refused_and_the_built_in_name_prints(self):
        names = cli.run("printers").stdout.splitlines()
        self.assertIn("PDF", names)
        self.assertEqual(names[-1], "gridkit PDF")

        target = self.path("out.pdf")
        result = cli.run("print", "--grid", cli.fixture("small.json"), "--printer", "PDF",
                         "--pdf", target)
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertIn('"PDF" is a printer queue of this machine', result.stderr)
        self.assertFalse(os.path.exists(target))

        result = cli.run("print", "--grid", cli.fixture("small.json"), "--printer", "gridkit PDF",
                         "--pdf", target)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertTrue(os.path.getsize(target) > 0)


if __name__ == "__main__":
    cli.main()
