# SPDX-License-Identifier: MIT
"""The same work through real Qt widgets (--toolkit qt, offscreen without a
display), through the controls' Qt widgets with their events taken from
their signals (--toolkit widgets), and through the headless models gives the
same results: the key tables of every control, the workbook of a grid lent
as a QTableWidget, and the printed report's layout."""

import json
import os
import subprocess

import openpyxl

import gridkit_cli as cli

# The decimal box's key table: (name, text set first, MaxLength, keys after
# the focus entered). Selections are made with Shift and the arrows.
KEY_TABLE = [
    ("FocusShowsPointZeroZero", "", 0, ""),
    ("FirstDigit", "", 0, "1"),
    ("SecondDigit", "", 0, "12"),
    ("PointJumpsBehindThePoint", "", 0, "12."),
    ("FirstDecimal", "", 0, "12.5"),
    ("AtTheEndOvertypesTheFirstDecimal", "12.50", 0, "{end}7"),
    ("ThenTheSecond", "12.50", 0, "{end}73"),
    ("ThenTheFirstAgain", "12.50", 0, "{end}739"),
    ("OneDecimalRightAfterThePointIsReplaced", "12.5", 0, "{end}{left}3"),
    ("OneDecimalAtTheEndIsAppendedTo", "12.5", 0, "{end}3"),
    ("BackspaceAfterThePointDeletesTheFirstDecimal", "12.50", 0, "{end}{left}{left}{bs}"),
    ("BackspaceAtTheEndOfAPointDeletesIt", "12.", 0, "{end}{bs}"),
    ("BackspaceInFrontOfThePoint", "12.50", 0, "{right}{right}{bs}"),
    ("DeleteBeforeThePointChangesNothing", "12.50", 0, "{right}{right}{del}"),
    ("DeleteElsewhereDeletes", "12.50", 0, "{del}{end}{left}{del}"),
    ("DeleteOfASelectionWithThePointDeletesIt", "12.50", 0,
     "{home}{right}{shift+right}{shift+right}{del}"),
    ("SecondPointOnlyMovesTheCaret", "12.50", 0, "{right}."),
    ("PointIntoDigits", "1234", 0, "{right}{right}."),
    ("OthersAreDiscarded", "", 0, "a- ~"),
    ("SelectionWithPointActsAtItsStart", "12.50", 0, "{home}{shift+right}{shift+right}9"),
    ("SelectionInTheDecimals", "12.50", 0, "{end}{shift+left}{shift+left}9"),
    ("SelectionWithoutPointIsReplaced", "1234", 0, "{home}{right}{shift+right}{shift+right}9"),
    ("FullRefusesDigitsInFrontOfThePoint", "12.50", 5, "1"),
    ("FullStillOvertypesADecimal", "12.50", 5, "{end}{left}{left}9"),
    ("FullWithOneDecimalRefusesAtTheEnd", "12.5", 4, "{end}9"),
    ("SpacesAroundANumberAreTrimmed", "  7  ", 0, ""),
    ("ZeroWithDecimalsBecomesPointZeroZero", "0.00", 0, ""),
    ("LettersBecomePointZeroZero", "abc", 0, ""),
    # Beyond the table: Tab away and back, Enter, the clipboard, Ctrl+A.
    ("TabAwayAndBack", "3", 0, "4{tab}{tab}5"),
    ("EnterMovesOn", "", 0, "7{enter}8"),
    ("PasteIsNotFiltered", "", 0, "{ctrl+v}"),
    ("ControlKeysReachTheHost", "12.50", 0, "{ctrl+a}{shift+home}{F2}"),
]


# The number box's table: (name, options, keys). The whole report must agree.
NUMBER_FIELD = ["--set", "MaxLength=8", "--set", "DecimalPlace=2"]
NUMBER_TABLE = [
    ("TheWalk", NUMBER_FIELD, "{focus}12.5{tab}"),
    ("NewInstanceDiscardsThePoint", [], "{focus}12.5{tab}"),
    ("OvertypingAnIntegerDigit", NUMBER_FIELD, "{focus}12.5{home}{right}{right}{right}7"),
    ("FullFieldDiscardsDigits", NUMBER_FIELD, "{focus}12.509"),
    ("DigitBeforeThePointGoesBehindIt", NUMBER_FIELD, "{focus}12.5{left}{left}{right}3"),
    ("BackspaceDoesNothing", NUMBER_FIELD, "{focus}12.5{bs}"),
    ("DeleteInEachPlace", NUMBER_FIELD + ["--set", "Value=12.5"],
     "{focus}{home}{right}{right}{right}{del}{end}{left}{del}{left}{left}{del}{end}{del}"),
    ("EnterMovesOn", NUMBER_FIELD, "{focus}7{enter}8"),
    ("AutoAdjust", NUMBER_FIELD + ["--set", "AutoAdjust=True"], "{focus}12.5{tab}"),
    ("ErrorOnLeaving", ["--set", "Text=1234567"], "{focus}{tab}"),
    ("DesignMode", ["--design", "--set", "Text=1"], ""),
    ("FieldTooNarrow", NUMBER_FIELD + ["--set", "MaxLength=1"], ""),
    ("NegativeValue", ["--set", "MaxLength=9", "--set", "DecimalPlace=2", "--set",
                       "Value=-12.5"], ""),
]

# The typed entry box's table.
MCONTROL_TABLE = [
    ("Number", ["--set", "number_type=0", "--set", "MaxLength=3"], "{focus}12.5a"),
    ("Alphabetic", ["--set", "number_type=2", "--set", "MaxLength=3"], "{focus}abc1."),
    ("AlphaNumeric", ["--set", "number_type=3"], "{focus}ab1{bs}"),
    ("Float", ["--set", "dec=2", "--set", "MaxLength=8", "--set", "number_type=1"],
     "{focus}12.579{enter}"),
    ("FloatTypesThePoint", ["--set", "dec=2", "--set", "MaxLength=6", "--set", "number_type=1",
                            "--set", "text=123"], "{focus}{end}4"),
    ("FullBoxWithoutAPointDropsTheDigit",
     ["--set", "number_type=1", "--set", "dec=2", "--set", "MaxLength=6"],
     "{focus}123.45{left}{left}{shift+left}{shift+left}{bs}{home}99{home}{right}{right}{right}7"),
    ("FloatWithoutALimit", ["--set", "dec=2", "--set", "number_type=1", "--set", "text=12.57"],
     "{focus}{end}9"),
    ("EnterCompletes", ["--set", "dec=2", "--set", "number_type=1", "--set", "text=12"],
     "{focus}{end}{enter}"),
    ("DeleteAndInsert", ["--set", "dec=2", "--set", "number_type=1", "--set", "text=12.50"],
     "{focus}{right}{right}{del}{shift+right}{insert}9"),
    ("SendTabInNumber", ["--set", "lostmode=1"], "{focus}1{enter}2"),
    ("SendTabInAlphabetic", ["--set", "lostmode=1", "--set", "number_type=2"],
     "{focus}a{enter}b"),
    ("KeyC1ByTheHost", ["--set", "number_type=2", "--call", "keyc1=97"], ""),
]


# The second decimal box, the split number box and the progress bar.
GORLUNDE_TABLE = [
    ("Walk", [], "{focus}12.5{tab}"),
    ("ValueThenLeave", ["--set", "Value=12"], "{focus}{tab}"),
    ("Overtyping", ["--set", "Text=12.50"], "{focus}{end}739"),
    ("DeleteBeforeThePoint", ["--set", "Text=12.50"], "{focus}{home}{right}{right}{del}{tab}"),
]
GENNUMBER_TABLE = [
    ("Walk", [], "{focus}12.50"),
    ("FullWholeBox", ["--set", "Value=12345"], "{focus}{home}{right}{right}9{end}7"),
    ("EnterAndBack", [], "{focus}7{enter}.3{enter}{left}{left}8{tab}"),
    ("NoDecimals", ["--set", "Formatstr=000", "--set", "Value=7.25"], "{focus}1."),
    ("NoWholePart", ["--set", "Formatstr=.00"], "{focus}5"),
    ("Filter", [], "{focus}a-+,/1 !$("),
    ("Size", ["--set", "Size=800,60,300", "--set", "Value=-0.5"], ""),
]
MIRVALO_TABLE = [
    ("Half", ["--set", "Max=200", "--set", "Value=100"], ""),
    ("Full", ["--set", "Max=200", "--set", "Value=200"], ""),
    ("Thirds", ["--set", "Max=3", "--set", "Value=2"], ""),
    ("Errors", ["--set", "Value=1", "--set", "Max=0"], ""),
    ("Resized", ["--width", "4500", "--set", "Max=9", "--set", "Value=4"], ""),
]


# The real windows, each compared with the headless form.
REAL_TOOLKITS = ("qt", "widgets")


class ControlsOnEveryToolkit(cli.CliTestCase):
    def both(self, control, options, keys):
        """The headless output, and the real toolkits' outputs."""
        outputs = []
        for toolkit in ("headless",) + REAL_TOOLKITS:
            result = cli.run("keys", control, "--toolkit", toolkit, *options, "--keys", keys)
            outputs.append((result.returncode, result.stderr, json.loads(result.stdout)))
        return outputs[0], outputs[1:]

    def test_the_number_box_table(self):
        for name, options, keys in NUMBER_TABLE:
            with self.subTest(name):
                headless, real = self.both("number", options, keys)
                for toolkit, output in zip(REAL_TOOLKITS, real):
                    self.assertEqual(output, headless, toolkit)

    def test_the_tables_of_the_second_decimal_box_the_split_box_and_the_bar(self):
        for control, table in (("gorlunde", GORLUNDE_TABLE), ("gennumber", GENNUMBER_TABLE),
                               ("mirvalo", MIRVALO_TABLE)):
            for name, options, keys in table:
                with self.subTest(control=control, case=name):
                    headless, real = self.both(control, options, keys)
                    for toolkit, output in zip(REAL_TOOLKITS, real):
                        self.assertEqual(output, headless, toolkit)

    def test_the_typed_entry_box_table(self):
        for name, options, keys in MCONTROL_TABLE:
            with self.subTest(name):
                headless, real = self.both("mcontrol", options, keys)
                for toolkit, output in zip(REAL_TOOLKITS, real):
                    self.assertEqual(output, headless, toolkit)


class KeysOnEveryToolkit(cli.CliTestCase):
    def keys(self, toolkit, text, max_length, keys):
        args = ["keys", "feskadel", "--toolkit", toolkit, "--clipboard", "9x8.7",
                "--keys", "{focus}" + keys]
        if text:
            args += ["--set", "Text=" + text]
        if max_length:
            args += ["--set", f"MaxLength={max_length}"]
        result = cli.run(*args)
        return result.returncode, result.stderr, json.loads(result.stdout)

    def test_the_whole_key_table(self):
        for name, text, max_length, keys in KEY_TABLE:
            with self.subTest(name):
                headless = self.keys("headless", text, max_length, keys)
                for toolkit in REAL_TOOLKITS:
                    real = self.keys(toolkit, text, max_length, keys)
                    self.assertEqual(real[:2], headless[:2], toolkit)
                    for field in ("Text", "SelStart", "SelLength", "Value", "events"):
                        self.assertEqual(real[2][field], headless[2][field], (toolkit, field))

    def test_saved_properties_load_alike(self):
        saved = self.path("saved.json")
        result = cli.run("keys", "feskadel", "--toolkit", "qt", "--set", "MaxLength=7",
                         "--keys", "{focus}42", "--save", saved)
        self.assertEqual(result.returncode, 0, result.stderr)
        outputs = [cli.run("keys", "feskadel", "--toolkit", toolkit, "--load", saved, "--keys",
                           "{focus}{end}1234567").stdout
                   for toolkit in ("headless",) + REAL_TOOLKITS]
        self.assertEqual(outputs[1:], [outputs[0]] * len(REAL_TOOLKITS))
        self.assertTrue(json.loads(outputs[0])["Text"].startswith("42"), outputs[0])

    def test_another_toolkit_is_a_usage_error(self):
        result = cli.run("keys", "feskadel", "--toolkit", "gtk", "--keys", "1")
        self.assertEqual(result.returncode, 2)
        self.assertIn("--toolkit must be headless or qt", result.stderr)


def cell_facts(sheet):
    facts = {}
    for row in sheet.iter_rows():
        for c in row:
            colour = str(c.font.color.rgb) if c.font.color is not None else None
            facts[c.coordinate] = (c.value, c.number_format, c.font.b, c.font.i, colour,
                                   c.font.name, c.font.sz, str(c.fill.fgColor.rgb),
                                   c.alignment.horizontal, c.alignment.vertical)
    return facts


class GridsOnBothToolkits(cli.CliTestCase):
    def sources(self):
        sample = os.path.normpath(os.path.join(cli.FIXTURES, "..", "..", "..", "samples",
                                               "sales.json"))
        return [("the sample", ["--grid", sample]),
                ("merged runs", ["--grid", cli.fixture("merges.json")]),
                ("a CSV file", ["--csv", cli.fixture("quoted.csv")])]

    def test_the_workbook_is_the_same_cell_for_cell(self):
        for name, source in self.sources():
            with self.subTest(name):
                sheets = [self.export(*source, "--head1", "Sales", "--toolkit", toolkit,
                                      out=f"{toolkit}.xlsx") for toolkit in ("headless", "qt")]
                self.assertEqual(cell_facts(sheets[1]), cell_facts(sheets[0]))
                self.assertEqual(cli.merged(sheets[1]), cli.merged(sheets[0]))
                widths = [{k: d.width for k, d in s.column_dimensions.items()} for s in sheets]
                self.assertEqual(widths[1], widths[0])

    def test_the_report_is_laid_out_the_same(self):
        # A list view keeps its widths on Qt too: a narrow column is printed,
        # and the last column is not stretched into a question of landscape.
        lists = [("a list view", ["--listview", cli.fixture("listview.json")]),
                 ("a narrow list view column", ["--listview", cli.fixture("listview-narrow.json")])]
        for name, source in self.sources() + lists:
            with self.subTest(name):
                boxes = []
                for toolkit in ("headless", "qt"):
                    pdf = self.path(f"{toolkit}.pdf")
                    result = cli.run("print", *source, "--printer", "PDF", "--pdf", pdf,
                                     "--no-print-date", "--gp-head-diff-by", "bold",
                                     "--toolkit", toolkit)
                    self.assertEqual((result.returncode, result.stderr), (0, ""))
                    words = subprocess.run(["pdftotext", "-bbox", pdf, "-"],
                                           capture_output=True, text=True, check=True,
                                           timeout=60).stdout
                    # The head holds the document's creation time.
                    boxes.append(words[words.index("<doc>"):])
                self.assertEqual(boxes[1], boxes[0])
                self.assertIn("word", boxes[0])

    def test_a_system_colour_is_recognised_on_both(self):
        # Total rows told by their window-text colour (0x80000008): any value
        # but 0 counts, on Qt too.
        texts = []
        for toolkit in ("headless", "qt"):
            pdf = self.path(f"{toolkit}-colours.pdf")
            result = cli.run("print", "--grid", cli.fixture("system-colours.json"), "--printer",
                             "gridkit PDF", "--pdf", pdf, "--no-print-date", "--total-diff-by",
                             "forecolor", "--total-diff-on", "line", "--toolkit", toolkit)
            self.assertEqual((result.returncode, result.stderr), (0, ""))
            texts.append(subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True,
                                        text=True, check=True, timeout=60).stdout)
            texts[-1] = texts[-1][texts[-1].index("<doc>"):]
        self.assertEqual(texts[1], texts[0])
        # The lines under the totals are drawn on both.
        plain = cli.run("print", "--grid", cli.fixture("system-colours.json"), "--printer",
                        "gridkit PDF", "--pdf", self.path("plain.pdf"), "--no-print-date")
        self.assertEqual(plain.returncode, 0, plain.stderr)
        headless = self.rules(self.path("headless-colours.pdf"))
        self.assertEqual(self.rules(self.path("qt-colours.pdf")), headless)
        self.assertGreater(headless, self.rules(self.path("plain.pdf")))

    def rules(self, pdf):
        """The count of dark pixel rows: the total rows' lines add to it."""
        subprocess.run(["pdftoppm", "-r", "40", "-gray", pdf, pdf], check=True, timeout=60)
        with open(pdf + "-1.pgm", "rb") as f:
            data = f.read()
        width, height = map(int, data.split(b"\n", 3)[1].split())
        pixels = data[-width * height:]
        return sum(1 for r in range(height) if any(x < 128 for x in pixels[r * width:(r + 1) * width]))


if __name__ == "__main__":
    cli.main()
