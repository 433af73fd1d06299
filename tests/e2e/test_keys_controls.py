# SPDX-License-Identifier: MIT
"""gridkit keys with the number box, the typed entry box, the second decimal
box, the split number box and the progress bar: the report's values, the
errors of the controls with their numbers and sources, the host's calls by
name, the message box of the Float type, the control's size, the saved
properties coming back, and a picture of each control on real widgets."""

import json
import os

import gridkit_cli as cli


def keys(control, *options):
    result, doc = cli.run_json("keys", control, *options)
    return result, doc


class NumberBox(cli.CliTestCase):
    FIELD = ["--set", "MaxLength=8", "--set", "DecimalPlace=2"]

    def test_a_visit_of_the_field(self):
        result, doc = keys("number", *self.FIELD, "--keys", "{focus}12.5{tab}")
        self.assertEqual((result.returncode, doc["errors"]), (0, []))
        self.assertEqual(list(doc)[:5], ["Text", "SelStart", "SelLength", "Value", "focus"])
        self.assertEqual(doc["Text"], "   12.50")
        self.assertEqual(doc["Value"], {"type": "Double", "value": 12.5})
        self.assertEqual(doc["focus"], "NextBox")
        # The host sees the digits only; the point and the Tab raise nothing
        # it could change.
        self.assertNotIn("KeyPress(46)", doc["events"])
        self.assertEqual([c["name"] for c in doc["constituents"]], ["NumText"])

    def test_the_value_keeps_the_kind_it_was_given(self):
        cases = [
            (["--set", "Value=7"], {"type": "String", "value": "7"}, "    7"),
            (["--set", "Value=abc"], {"type": "Integer", "value": 0}, "    0"),
            ([], {"type": "Integer", "value": 0}, "    0"),
        ]
        for options, value, text in cases:
            with self.subTest(options=options):
                result, doc = keys("number", *options)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual((doc["Value"], doc["Text"]), (value, text))

    def test_errors_carry_their_numbers_and_the_program_as_source(self):
        cases = [
            ("value too long", ["--set", "Value=123456"], 2100, "Value exceeding storage limit",
             "gridkit"),
            ("places too many", ["--set", "DecimalPlace=4"], 2101,
             "DecimalPlace should be less than MaxLength atleast by 2", "gridkit"),
            ("text on the design surface", ["--design", "--set", "Text=1"], 394,
             "Get not supported (write-only property)", ""),
            ("field narrower than its decimals", self.FIELD + ["--set", "MaxLength=1"], 5,
             "Invalid procedure call or argument", ""),
            ("read-only alignment", ["--set", "Alignment=1"], 383,
             "Set not supported (read-only property)", ""),
        ]
        for name, options, number, description, source in cases:
            with self.subTest(name):
                result, doc = keys("number", *options)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(doc["errors"], [{"number": number, "description": description,
                                                  "source": source}])

    def test_an_error_where_no_caller_waits_is_a_run_time_error_box(self):
        # The host's text reads as a number longer than the field.
        result, doc = keys("number", "--set", "Text=1234567", "--keys", "{focus}{tab}")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(doc["errors"], [{"box": "Run-time error '2100':\n\n"
                                                 "Value exceeding storage limit",
                                          "title": "Form1"}])
        self.assertEqual((doc["focus"], doc["Value"]["value"]), ("NextBox", 0))

    def test_the_control_sizes_itself_over_the_size_asked(self):
        _, doc = keys("number", "--width", "3000", "--height", "600")
        self.assertEqual(doc["control"], {"Left": 0, "Top": 0, "Width": 1695, "Height": 600})
        _, doc = keys("feskadel", "--width", "3000")
        self.assertEqual(doc["control"]["Width"], 3000)
        self.assertEqual(doc["constituents"][0]["Width"], 3000)

    def test_saved_properties_come_back_as_a_field(self):
        saved = self.path("number.json")
        result, _ = keys("number", *self.FIELD, "--set", "AutoAdjust=True", "--keys",
                         "{focus}3.25{tab}", "--save", saved)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(saved) as f:
            bag = json.load(f)
        self.assertEqual(list(bag)[:3], ["DecimalPlace", "Text", "MaxLength"])
        self.assertEqual((bag["Value"], bag["MaxLength"], bag["AutoAdjust"]), (3.25, 4, True))
        result, doc = keys("number", "--load", saved, "--get", "AutoAdjust", "--get",
                           "DecimalPlace")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(doc["Text"], "3.25")
        self.assertEqual(doc["properties"], {"AutoAdjust": True, "DecimalPlace": 2})


class TypedEntryBox(cli.CliTestCase):
    def test_the_four_types(self):
        cases = [
            ("Number", ["--set", "number_type=0"], "{focus}12.5a", "12.5"),
            ("Alphabetic", ["--set", "number_type=2", "--set", "MaxLength=3"], "{focus}abc1.",
             "ABC."),
            ("AlphaNumeric", ["--set", "number_type=3"], "{focus}ab1", "AB1"),
            ("Float", ["--set", "dec=2", "--set", "MaxLength=8", "--set", "number_type=1"],
             "{focus}12.579{enter}", "12.57"),
        ]
        for name, options, typed, text in cases:
            with self.subTest(name):
                _, doc = keys("mcontrol", *options, "--keys", typed)
                self.assertEqual(doc["Text"], text)
                self.assertNotIn("Value", doc)
                self.assertEqual(doc["focus"], "Text1")

    def test_setting_float_shows_its_message_and_aligns_right(self):
        result, doc = keys("mcontrol", "--set", "number_type=1", "--set", "number_type=1")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(doc["errors"], [{"box": " maxlength,dec", "title": "gridkit"}] * 2)
        self.assertEqual(doc["constituents"][0]["Alignment"], 1)

    def test_send_tab_moves_on(self):
        _, doc = keys("mcontrol", "--set", "lostmode=1", "--keys", "{focus}1{enter}2")
        self.assertEqual((doc["Text"], doc["focus"]), ("1", "NextBox"))
        self.assertEqual(doc["events"], ["KeyPress(49)", "KeyPress(0)"])

    def test_the_host_calls_the_filter(self):
        result, doc = keys("mcontrol", "--set", "number_type=2", "--set", "text=AB.",
                           "--call", "keyc1=97", "--call", "keyc1=8", "--call", "Refresh")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(doc["calls"], [
            {"name": "keyc1", "args": [{"type": "Integer", "value": 97}],
             "result": {"type": "Integer", "value": 65}},
            # The caret stands at 0 after the text was set: left of the point.
            {"name": "keyc1", "args": [{"type": "Integer", "value": 8}],
             "result": {"type": "Integer", "value": 8}},
            {"name": "Refresh", "args": [], "result": {"type": "Empty", "value": None}},
        ])

    def test_saved_properties_come_back_in_their_order(self):
        saved = self.path("mcontrol.json")
        result, _ = keys("mcontrol", "--set", "dec=3", "--set", "MaxLength=9", "--set",
                         "lostmode=1", "--set", "text=1.5", "--save", saved)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(saved) as f:
            bag = json.load(f)
        self.assertEqual(list(bag), ["Dec", "MaxLength", "lostmode", "Text"])
        _, doc = keys("mcontrol", "--load", saved, "--get", "dec", "--get", "lostmode")
        self.assertEqual(doc["Text"], "1.5")
        self.assertEqual(doc["properties"], {"dec": 3, "lostmode": 1})
        # A bag without a text gives the default one.
        empty = self.path("empty.json")
        with open(empty, "w") as f:
            f.write("{}")
        _, doc = keys("mcontrol", "--load", empty)
        self.assertEqual(doc["Text"], "Text1")


class SecondDecimalBox(cli.CliTestCase):
    def test_change_comes_after_the_value(self):
        _, doc = keys("gorlunde", "--keys", "{focus}12.5{tab}")
        self.assertEqual((doc["Text"], doc["Value"]), ("12.50", 12.5))
        self.assertIn("Change(Value=12.5)", doc["events"])
        self.assertEqual(doc["constituents"][0]["FontBold"], True)

    def test_value_from_outside_and_leaving(self):
        cases = [
            (["--set", "Value=12.5"], "", "12.5"),
            (["--set", "Value=12"], "", "12"),
            (["--set", "Value=12"], "{focus}{tab}", "12.00"),
            ([], "", " " * 18 + ".00"),
        ]
        for options, typed, text in cases:
            with self.subTest(options=options, keys=typed):
                _, doc = keys("gorlunde", *options, "--keys", typed)
                self.assertEqual(doc["Text"], text)


class SplitNumberBox(cli.CliTestCase):
    def test_the_walk_raises_lost_once(self):
        _, doc = keys("gennumber", "--keys", "{focus}12.50")
        self.assertEqual((doc["Text"], doc["focus"], doc["Value"]), ("50", "txtDec", 12.5))
        self.assertEqual(doc["events"].count("Lost"), 1)
        self.assertEqual([(c["name"], c["Left"], c["Width"]) for c in doc["constituents"]],
                         [("txtInt", 0, 600), ("lblDot", 600, 60), ("txtDec", 660, 255)])
        # The control's font, set on all three, replaces the point's own.
        dot = doc["constituents"][1]
        self.assertEqual((dot["Caption"], dot["FontName"]), (".", "MS Sans Serif"))

    def test_the_size_is_saved_and_comes_back(self):
        saved = self.path("gennumber.json")
        _, doc = keys("gennumber", "--set", "Size=800,60,300", "--save", saved)
        self.assertEqual(doc["control"]["Width"], 1160)
        with open(saved) as f:
            self.assertEqual(list(json.load(f))[-2:], ["Size", "Width"])
        _, doc = keys("gennumber", "--load", saved, "--get", "Size")
        self.assertEqual(doc["properties"], {"Size": "800,60,300"})


class ProgressBar(cli.CliTestCase):
    def test_the_bar_and_the_percentage(self):
        result, doc = keys("mirvalo", "--set", "Max=200", "--set", "Value=100")
        self.assertEqual(result.returncode, 0, result.stderr)
        lbl, sp = doc["constituents"]
        self.assertEqual((lbl["Caption"], lbl["Alignment"], sp["Width"]), ("50%", 2, 1500))
        self.assertEqual(doc["Value"], 100)

    def test_the_errors(self):
        result, doc = keys("mirvalo", "--set", "Value=1", "--set", "Max=0")
        self.assertEqual(result.returncode, 1)
        self.assertEqual([(e["number"], e["description"]) for e in doc["errors"]],
                         [(-2147220661, "Invalid Property Value"), (11, "Division by zero")])


class Pictures(cli.CliTestCase):
    def test_a_picture_of_each_control(self):
        runs = {
            "feskadel": ["--keys", "{focus}12.5"],
            "gorlunde": ["--keys", "{focus}12.5"],
            "number": ["--set", "MaxLength=8", "--set", "DecimalPlace=2", "--keys",
                       "{focus}12.5{tab}"],
            "mcontrol": ["--set", "number_type=3", "--keys", "{focus}ab12"],
            "gennumber": ["--keys", "{focus}12.5"],
            "mirvalo": ["--set", "Max=200", "--set", "Value=130"],
        }
        for control, options in runs.items():
            with self.subTest(control):
                picture = os.path.join(cli.output_dir(), f"gridkit-keys-{control}.png")
                result = cli.run("keys", control, "--toolkit", "qt", "--png", picture, *options)
                self.assertEqual(result.returncode, 0, result.stderr)
                with open(picture, "rb") as f:
                    self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")

    def test_a_picture_needs_real_widgets(self):
        result = cli.run("keys", "mirvalo", "--png", self.path("x.png"))
        self.assertEqual(result.returncode, 2)
        self.assertIn("--png needs --toolkit qt", result.stderr)


if __name__ == "__main__":
    cli.main()
