# SPDX-License-Identifier: MIT
"""--locale chooses the regional settings under which dates are read; the
process's own locale (LC_ALL, as a desktop session sets it) changes no number
the kit writes."""

import datetime
import json

import gridkit_cli as cli


class Locale(cli.CliTestCase):
    def test_date_order_follows_the_locale(self):
        D = datetime.datetime
        # dates.csv: 5/3/2004, 31/12/2004, 12/31/2004 under a "Date" header.
        cases = {
            "en_GB": [D(2004, 3, 5), D(2004, 12, 31), "12/31/2004"],
            "en_US": [D(2004, 5, 3), "31/12/2004", D(2004, 12, 31)],
        }
        for locale, expected in cases.items():
            with self.subTest(locale):
                ws = self.export("--csv", cli.fixture("dates.csv"), "--locale", locale)
                self.assertEqual([ws.cell(r, 1).value for r in (2, 3, 4)], expected)
                for r, value in zip((2, 3, 4), expected):
                    if isinstance(value, D):
                        self.assertEqual(ws.cell(r, 1).number_format, "d-MM-yyyy")

    def test_unknown_locale_is_a_usage_error(self):
        result = cli.run("excel", "--csv", cli.fixture("dates.csv"), "--locale", "xx_NOPE",
                         "--out", self.path("out.xlsx"))
        self.assertEqual(result.returncode, 2)
        self.assertIn("xx_NOPE", result.stderr)
        self.assertNoWorkbook()



def cells(sheet):
    return [(c.coordinate, c.value, c.number_format) for row in sheet.iter_rows() for c in row]


class ProcessLocale(cli.CliTestCase):
    """Under a German locale the C library writes 12.5 as "12,5"."""

    GERMAN = {"LC_ALL": "de_DE.UTF-8"}
    PLAIN = {"LC_ALL": "C"}

    def test_the_workbook_is_the_same(self):
        german = self.export("--grid", cli.fixture("typed.json"), "--locale", "en_GB",
                             out="de.xlsx", env=self.GERMAN)
        plain = self.export("--grid", cli.fixture("typed.json"), "--locale", "en_GB",
                            out="c.xlsx", env=self.PLAIN)
        self.assertEqual(cells(german), cells(plain))
        self.assertIn(12.5, [value for _, value, _ in cells(plain)])

    def test_the_report_is_the_same(self):
        texts = []
        for name, env in (("de", self.GERMAN), ("c", self.PLAIN)):
            pdf = self.path(name + ".pdf")
            result = cli.run("print", "--grid", cli.fixture("typed.json"), "--printer", "PDF",
                             "--pdf", pdf, "--no-print-date", env=env)
            self.assertEqual((result.returncode, result.stderr), (0, ""))
            texts.append(cli.pdf_pages(pdf))
        self.assertEqual(texts[0], texts[1])

    def test_the_control_value_is_the_same(self):
        docs = []
        for env in (self.GERMAN, self.PLAIN):
            result = cli.run("keys", "feskadel", "--keys", "{focus}12.5", env=env)
            self.assertEqual(result.returncode, 0, result.stderr)
            docs.append(json.loads(result.stdout))
        self.assertEqual(docs[0], docs[1])
        self.assertEqual(docs[0]["Value"], 12.5)


if __name__ == "__main__":
    cli.main()
