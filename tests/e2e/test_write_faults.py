# SPDX-License-Identifier: MIT
"""Faults while writing a workbook, a report or saved properties: the command
fails with a clear message, the target is not replaced and no work file is
left behind, whatever stops the write (a full file system, a file-size limit,
Ctrl-C); names someone planted and targets that are not regular files are
never written through."""

import glob
import os
import random
import resource
import shutil
import signal
import stat
import subprocess
import time

import gridkit_cli as cli


def limited_to(size):
    """A preexec_fn that limits the size of any file the process writes."""
    def limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


def big_csv(path, rows):
    with open(path, "w") as f:
        f.write("Region,Product,Units,Amount\n")
        for r in range(rows):
            f.write(f"North {r % 7},Product {r},{r},{r}.50\n")


class WriteFaults(cli.CliTestCase):
    def setUp(self):
        super().setUp()
        self.out_dir = os.path.join(self.dir, "out")
        os.makedirs(self.out_dir)

    def out(self, name):
        return os.path.join(self.out_dir, name)

    def assertOnly(self, *names):
        self.assertEqual(sorted(os.listdir(self.out_dir)), sorted(names))

    def run_limited(self, args, size):
        return subprocess.run([cli.GRIDKIT, *args], capture_output=True, text=True, timeout=120,
                              preexec_fn=limited_to(size), stdin=subprocess.DEVNULL)

    def test_a_file_size_limit_fails_the_export_and_keeps_the_old_workbook(self):
        csv = os.path.join(self.dir, "big.csv")
        big_csv(csv, 20000)
        target = self.out("out.xlsx")
        with open(target, "w") as f:
            f.write("the old workbook")
        result = self.run_limited(["excel", "--csv", csv, "--out", target], 64 * 1024)
        self.assertEqual(result.returncode, 1, result.stderr)
        # libxlsxwriter's temporary sheet file is cut short without a word;
        # the finished workbook's check finds it.
        self.assertRegex(result.stderr, "Disk full|not written completely")
        with open(target) as f:
            self.assertEqual(f.read(), "the old workbook")
        self.assertOnly("out.xlsx")

    def test_a_file_size_limit_fails_the_report(self):
        csv = os.path.join(self.dir, "big.csv")
        big_csv(csv, 3000)
        target = self.out("report.pdf")
        result = self.run_limited(["print", "--csv", csv, "--printer", "PDF", "--pdf", target],
                                  32 * 1024)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("Printer error: cannot write " + target, result.stderr)
        self.assertOnly()

    def test_a_failed_save_of_properties_keeps_the_old_file(self):
        saved = self.out("saved.json")
        with open(saved, "w") as f:
            f.write('{"Text": "old"}')
        result = self.run_limited(["keys", "feskadel", "--load", saved, "--set",
                                   "Text=" + "a" * 5000, "--save", saved, "--keys", ""], 1024)
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertIn("cannot write " + saved, result.stderr)
        with open(saved) as f:
            self.assertEqual(f.read(), '{"Text": "old"}')
        self.assertOnly("saved.json")

    def test_planted_names_and_files_of_the_user_are_left_alone(self):
        victim = os.path.join(self.dir, "victim.txt")
        with open(victim, "w") as f:
            f.write("precious")
        os.symlink(victim, self.out("report.pdf.partial"))
        with open(self.out("out.xlsx.partial"), "w") as f:
            f.write("mine")
        grid = cli.fixture("small.json")
        self.assertEqual(cli.run("print", "--grid", grid, "--printer", "PDF", "--pdf",
                                 self.out("report.pdf")).returncode, 0)
        self.assertEqual(cli.run("excel", "--grid", grid, "--out",
                                 self.out("out.xlsx")).returncode, 0)
        with open(victim) as f:
            self.assertEqual(f.read(), "precious")
        with open(self.out("out.xlsx.partial")) as f:
            self.assertEqual(f.read(), "mine")
        self.assertOnly("report.pdf.partial", "out.xlsx.partial", "report.pdf", "out.xlsx")

    def test_targets_that_are_not_regular_files_are_refused(self):
        fifo = self.out("pipe.xlsx")
        os.mkfifo(fifo)
        targets = [fifo]
        if os.geteuid() == 0:
            # A device node of the test's own: /dev/null's numbers.
            node = self.out("null.xlsx")
            os.mknod(node, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
            targets.append(node)
        grid = cli.fixture("small.json")
        for target in targets:
            with self.subTest(target):
                result = cli.run("excel", "--grid", grid, "--out", target)
                self.assertEqual(result.returncode, 1)
                self.assertIn("is not a regular file", result.stderr)
                mode = os.lstat(target).st_mode
                self.assertTrue(stat.S_ISFIFO(mode) or stat.S_ISCHR(mode))
        for target in targets:
            with self.subTest(target):
                result = cli.run("print", "--grid", grid, "--printer", "PDF", "--pdf", target)
                self.assertEqual(result.returncode, 1)
                self.assertIn("is not a regular file", result.stderr)

    def interrupt_while_writing(self, args, pattern):
        process = subprocess.Popen([cli.GRIDKIT, *args], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
        deadline = time.monotonic() + 60
        while not glob.glob(os.path.join(self.out_dir, pattern)):
            self.assertIsNone(process.poll(), "finished before a work file was seen")
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.002)
        process.send_signal(signal.SIGINT)
        process.communicate(timeout=60)
        self.assertEqual(process.returncode, -signal.SIGINT)
        self.assertOnly()

    def test_ctrl_c_during_a_save_removes_the_work_file(self):
        csv = os.path.join(self.dir, "big.csv")
        big_csv(csv, 200000)
        self.interrupt_while_writing(["excel", "--csv", csv, "--out", self.out("out.xlsx")],
                                     ".out.xlsx.gridkit-*")

    def test_ctrl_c_at_any_moment_of_a_save_leaves_nothing_behind(self):
        # The library stages parts in temporary files it creates and unlinks a
        # moment later; a Ctrl-C in between must not leave one behind. The
        # window is short, so the save is stopped at many moments.
        csv = os.path.join(self.dir, "small.csv")
        big_csv(csv, 3000)
        target = self.out("out.xlsx")
        rng = random.Random(7)
        for _ in range(200):
            process = subprocess.Popen([cli.GRIDKIT, "excel", "--csv", csv, "--out", target],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       stdin=subprocess.DEVNULL)
            time.sleep(rng.uniform(0, 0.08))
            process.send_signal(signal.SIGINT)
            process.wait(timeout=60)
            left = [name for name in os.listdir(self.out_dir) if name != "out.xlsx"]
            self.assertEqual(left, [])

    def test_ctrl_c_during_a_print_removes_the_work_file(self):
        csv = os.path.join(self.dir, "big.csv")
        big_csv(csv, 40000)
        self.interrupt_while_writing(["print", "--csv", csv, "--printer", "PDF", "--pdf",
                                      self.out("report.pdf")], ".report.pdf.gridkit-*")

    def test_a_full_file_system(self):
        if os.geteuid() != 0 or shutil.which("unshare") is None:
            self.skipTest("a small tmpfs needs root and unshare (a private mount namespace)")
        csv = os.path.join(self.dir, "big.csv")
        big_csv(csv, 20000)
        for args, message in (
                (["excel", "--csv", csv, "--out", self.out("out.xlsx")],
                 "Disk full|not written completely"),
                (["print", "--csv", csv, "--printer", "PDF", "--pdf", self.out("r.pdf")],
                 "Printer error: cannot write")):
            with self.subTest(args[0]):
                script = ('mount -t tmpfs -o size=96k tmpfs "$1" && shift && "$@"; '
                          'status=$?; ls -A "$OUT"; exit $status')
                result = subprocess.run(
                    ["unshare", "-m", "sh", "-c", script, "sh", self.out_dir, cli.GRIDKIT, *args],
                    capture_output=True, text=True, timeout=120, stdin=subprocess.DEVNULL,
                    env=dict(os.environ, OUT=self.out_dir))
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertRegex(result.stderr, message)
                self.assertEqual(result.stdout.strip(), "", "files left on the full file system")


if __name__ == "__main__":
    cli.main()
