# SPDX-License-Identifier: MIT
"""gridkit keys: a person types into the decimal text box on a headless form;
the command reports the box's text, caret and value and every event the
control raised, in order."""

import json
import os

import gridkit_cli as cli


def follows(events, run):
    """True when the events hold run as consecutive entries."""
    return any(events[i:i + len(run)] == run for i in range(len(events) - len(run) + 1))


class KeysTestCase(cli.CliTestCase):
    def keys(self, keys, *options):
        result, doc = cli.run_json("keys", "feskadel", *options, "--keys", keys)
        self.assertEqual((result.returncode, result.stderr), (0, ""), "the command failed")
        return doc


class Typing(KeysTestCase):
    def test_a_fresh_box(self):
        doc = self.keys("{focus}12.5")
        self.assertEqual(list(doc), ["Text", "SelStart", "SelLength", "Value", "focus", "control",
                                     "constituents", "properties", "calls", "events", "errors"])
        self.assertEqual(doc["focus"], "TxtNumber")
        self.assertEqual(doc["control"], {"Left": 0, "Top": 0, "Width": 1965, "Height": 390})
        box = doc["constituents"][0]
        self.assertEqual((box["name"], box["kind"], box["Text"], box["Left"], box["Width"]),
                         ("TxtNumber", "TextBox", "12.50", 15, 1965))
        # "5" overtypes the first decimal and leaves the caret behind it.
        self.assertEqual((doc["Text"], doc["SelStart"], doc["SelLength"], doc["Value"]),
                         ("12.50", 4, 0, 12.5))
        events = doc["events"]
        # The life cycle is seen, then the ".00" of the focus entry.
        self.assertEqual(events[:2], ["Resize", "Change"])
        self.assertTrue(
            follows(events, ["KeyDown(49, 0)", "KeyPress(49)", "Change", "KeyUp(49, 0)"]), events)
        # The point types nothing; the keys it queues come after its KeyUp,
        # without KeyPress.
        self.assertTrue(follows(events, ["KeyPress(46)", "KeyUp(190, 0)", "KeyDown(36, 0)",
                                         "KeyUp(36, 0)", "KeyDown(39, 0)"]), events)

    def test_the_point_and_the_decimals(self):
        cases = [
            ("{focus}12.50", [], "12.50", 12.5),
            ("{focus}{end}7", ["--set", "Text=12.50"], "12.70", 12.7),
            ("{focus}{end}.5", ["--set", "Text=3"], "3.5", 3.5),
        ]
        for keys, options, text, value in cases:
            with self.subTest(keys=keys, options=options):
                doc = self.keys(keys, *options)
                self.assertEqual((doc["Text"], doc["Value"]), (text, value))

    def test_max_length_set_on_the_command_line(self):
        # ".00" takes three of the five characters.
        doc = self.keys("{focus}1234", "--set", "MaxLength=5")
        self.assertEqual((doc["Text"], doc["Value"]), ("12.00", 12))
        self.assertTrue(follows(doc["events"], ["KeyPress(51)", "KeyUp(51, 0)"]), doc["events"])

    def test_letters_are_discarded_but_the_host_sees_them(self):
        doc = self.keys("{focus}1a2")
        self.assertEqual((doc["Text"], doc["Value"]), ("12.00", 12))
        self.assertTrue(follows(doc["events"], ["KeyDown(65, 0)", "KeyPress(97)", "KeyUp(65, 0)"]),
                        doc["events"])

    def test_braced_keys(self):
        doc = self.keys("{focus}{{}{}}{F5}{Home}")
        self.assertEqual(doc["events"][2:], [
            "KeyDown(219, 1)", "KeyPress(123)", "KeyUp(219, 1)",
            "KeyDown(221, 1)", "KeyPress(125)", "KeyUp(221, 1)",
            "KeyDown(116, 0)", "KeyUp(116, 0)",
            "KeyDown(36, 0)", "KeyUp(36, 0)",
        ])

    def test_tab_moves_the_focus_to_the_next_box(self):
        typed = self.keys("{focus}1")
        doc = self.keys("{focus}1{tab}5")
        # Leaving validates; what is typed afterwards goes to the other box.
        self.assertEqual(doc["events"], typed["events"] + ["Validate(False)"])
        self.assertEqual((doc["Text"], doc["Value"]), ("1.00", 1))

    def test_saved_properties_come_back(self):
        saved = self.path("feskadel.json")
        doc = self.keys("{focus}12.5", "--set", "MaxLength=8", "--save", saved)
        self.assertEqual(doc["events"][-1], "WriteProperties")
        with open(saved) as f:
            bag = json.load(f)
        self.assertEqual((bag["Text"], bag["Value"], bag["MaxLength"]), ("12.50", 12.5, 8))

        doc = self.keys("", "--load", saved)
        self.assertEqual((doc["Text"], doc["Value"]), ("12.50", 12.5))
        self.assertEqual(doc["events"][0], "ReadProperties")
        self.assertIn("Resize", doc["events"])
        # MaxLength came back too: the eighth character is the last.
        doc = self.keys("{focus}{home}9999", "--load", saved)
        self.assertEqual(doc["Text"], "99912.50")


class Errors(cli.CliTestCase):
    def test_bad_command_lines_and_inputs(self):
        missing = self.path("missing.json")
        unwritable = self.path("no-folder/out.json")
        cases = {
            "unknown key": (["feskadel", "--keys", "{nope}"], "'{nope}'", True),
            "unclosed brace": (["feskadel", "--keys", "1{home"], "'{home'", True),
            "unknown control": (["nosuch", "--keys", "1"],
                                "unknown control 'nosuch' (known controls: feskadel, number, "
                                "mcontrol, gorlunde, gennumber, mirvalo)", True),
            "negative width": (["feskadel", "--width", "-1"], "--width must not be negative",
                               True),
            "call without a name": (["feskadel", "--call", "=1"], "--call needs NAME", True),
            "set without a value": (["feskadel", "--set", "MaxLength", "--keys", "1"],
                                    "NAME=VALUE", True),
            "missing load": (["feskadel", "--load", missing, "--keys", "1"], missing, False),
            "unwritable save": (["feskadel", "--save", unwritable, "--keys", "1"], unwritable,
                                False),
        }
        for name, (args, message, usage) in cases.items():
            with self.subTest(name):
                result = cli.run("keys", *args)
                self.assertEqual((result.returncode, result.stdout), (2, ""), result.stderr)
                self.assertIn(message, result.stderr)
                self.assertEqual("Usage:" in result.stderr, usage)
        self.assertFalse(os.path.exists(unwritable))

    def test_refused_sets_calls_and_gets_are_recorded_and_the_run_goes_on(self):
        result, doc = cli.run_json("keys", "feskadel", "--set", "MaxLength=-1", "--set",
                                   "Colour=1", "--set", "MaxLength=4", "--call", "Refresh=1",
                                   "--get", "Nope", "--get", "MaxLength", "--keys", "{focus}12345")
        self.assertEqual(result.returncode, 1)
        self.assertEqual([(e["number"], e["description"]) for e in doc["errors"]], [
            (380, "Invalid property value"),
            (438, "Object doesn't support this property or method"),
            (450, "Wrong number of arguments or invalid property assignment"),
            (438, "Object doesn't support this property or method")])
        # The later set and the keys still ran.
        self.assertEqual(doc["Text"], "1.00")
        self.assertEqual(doc["properties"], {"Nope": None, "MaxLength": 4})
        self.assertEqual(doc["calls"], [{"name": "Refresh",
                                         "args": [{"type": "String", "value": "1"}],
                                         "result": None}])
        self.assertIn("--set MaxLength=-1: Invalid property value", result.stderr)

    def test_a_load_file_that_is_no_property_bag(self):
        path = self.path("bag.json")
        with open(path, "w") as f:
            f.write("[1, 2]")
        result = cli.run("keys", "feskadel", "--load", path, "--keys", "")
        self.assertEqual((result.returncode, result.stdout), (2, ""))
        self.assertIn(path + ": Invalid property value", result.stderr)

    def test_help(self):
        result = cli.run("keys", "--help")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertIn("gridkit keys CONTROL [--set NAME=VALUE]...", result.stdout)


class SelectionAndClipboard(KeysTestCase):
    def test_shift_selects_and_ctrl_v_pastes_unfiltered(self):
        # The paste is not filtered by the key filter: its reading is the value.
        doc = self.keys("{focus}{end}{shift+left}{shift+left}{shift+left}{ctrl+v}",
                        "--set", "Text=12.50", "--clipboard", "7a")
        self.assertEqual((doc["Text"], doc["Value"]), ("127a", 127))
        self.assertIn("KeyDown(86, 2)", doc["events"])

    def test_a_paste_is_cut_at_max_length(self):
        doc = self.keys("{focus}{end}{shift+insert}", "--set", "MaxLength=6", "--clipboard",
                        "98765")
        self.assertEqual(doc["Text"], ".00987")

    def test_unknown_modifier_key_is_a_usage_error(self):
        result = cli.run("keys", "feskadel", "--keys", "{ctrl+nokey}")
        self.assertEqual(result.returncode, 2)
        self.assertIn("{ctrl+nokey}", result.stderr)


class DesignMode(KeysTestCase):
    def test_the_form_can_be_in_design(self):
        doc = self.keys("{focus}1", "--design")
        self.assertEqual(doc["Text"], "1.00")


if __name__ == "__main__":
    cli.main()
