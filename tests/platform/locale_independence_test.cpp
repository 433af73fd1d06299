// SPDX-License-Identifier: MIT
// A Qt GUI application runs under the user's locale (it calls setlocale with
// ""); under a German one the C library writes 12.5 as "12,5". Everything the
// kit converts between numbers and texts must come out the same as under "C".

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/control/property_value.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/host/text/numeric_reading.h"
#include "gridkit/host/variant.h"
#include "gridkit/platform/qt/sqlite_query.h"
#include "support/sqlite_database.h"

namespace gridkit {
namespace {

// Under this locale the C library writes a decimal comma, so any locale-dependent conversion in
// the kit would differ from "C".
constexpr const char* kGerman = "de_DE.UTF-8";

// What the action gives under the German locale and under "C".
std::vector<std::string> Under(const char* locale,
                               const std::function<std::vector<std::string>()>& action) {
  // A missing locale is recorded as a failure. Otherwise both runs would happen under "C" and the
  // comparison would pass without testing anything.
  if (std::setlocale(LC_ALL, locale) == nullptr) {
    ADD_FAILURE() << "the locale " << locale << " is missing (scripts/install-deps makes it)";
  }
  std::vector<std::string> result = action();
  // Set back to "C" after every action, so no later code runs under German.
  std::setlocale(LC_ALL, "C");
  return result;
}

// Runs the action under German first, then under "C", and compares the two lists element by
// element.
void ExpectSameUnderGerman(const std::function<std::vector<std::string>()>& action) {
  const std::vector<std::string> german = Under(kGerman, action);
  const std::vector<std::string> plain = Under("C", action);
  EXPECT_EQ(german, plain);
}

// Each entry takes a different conversion path. These include formatting, reading an exponent
// beyond double's range, reading past spaces and trailing letters, Variant and PropertyValue
// texts, and texts read back as Double and as Single.
TEST(LocaleIndependenceTest, TheNumberHelpers) {
  ExpectSameUnderGerman([] {
    return std::vector<std::string>{
        host::PlainNumberText(12.5),
        host::PlainNumberText(-0.000125),
        host::PlainNumberText(host::ReadNumber("1.5e-400")),
        host::PlainNumberText(host::ReadNumber(" 1 234.75xyz")),
        host::Variant(3.25).ToText(),
        host::ToText(host::PropertyValue(0.1f)),
        host::PlainNumberText(host::ToDouble(host::PropertyValue(std::string("2.5")))),
        host::PlainNumberText(host::ToSingle(host::PropertyValue(std::string("1e3")))),
    };
  });
  // And the values themselves, not only the same mistakes twice.
  EXPECT_EQ(Under(kGerman, [] { return std::vector{host::PlainNumberText(12.5)}; }),
            std::vector<std::string>{"12.5"});
}

TEST(LocaleIndependenceTest, ATypedWorkbookExport) {
  ExpectSameUnderGerman([] {
    // The texts mix a thousands comma, plain decimals and an exponent, so the export's number
    // reading is exercised under both locales.
    engine::MemoryFlexGrid grid(4, 3, 1);
    const char* texts[4][3] = {{"Item", "Amount", "Rate"},
                               {"Tea", "1,234.50", "12.5"},
                               {"Cake", "12.50", "0.125"},
                               {"Sum", "1247", "1.5e3"}};
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 3; ++c)
        grid.setTextMatrix(r, c, texts[r][c]);
    }
    engine::InProcessSpreadsheets spreadsheet;
    host::ScriptedMessageBox boxes;
    sheet::ExcelPosting posting(spreadsheet.Factory(), boxes);
    posting.setArgFG(&grid);
    posting.FlexGridToExcel("Rates", "");
    // For every cell, the kind, number, text and number format are gathered, followed by any
    // message box texts. A difference in either part then shows up.
    std::vector<std::string> cells;
    const engine::InProcessWorksheet& sheet = spreadsheet.Last().Book(1).Sheet(1);
    // The worksheet is indexed from 1, with rows up to LastRow and the three columns written
    // above.
    for (int32_t r = 1; r <= sheet.LastRow(); ++r) {
      for (int32_t c = 1; c <= 3; ++c) {
        const engine::CellView cell = sheet.Cell(r, c);
        cells.push_back(std::to_string(static_cast<int>(cell.kind)) + " " +
                        host::PlainNumberText(cell.number) + " " + std::string(cell.text) + " " +
                        cell.style->numberFormat);
      }
    }
    for (const host::ShownMessage& box : boxes.Shown())
      cells.push_back(box.text);
    return cells;
  });
}

TEST(LocaleIndependenceTest, TheSqliteAdapter) {
  // The database is made once, outside the locale switch. Its rows give a REAL, an INTEGER, a
  // number-like text and a NULL, so each column type's conversion to text is compared.
  const test_support::SqliteDatabase db(
      "locale", {"CREATE TABLE t (price REAL, qty INTEGER, note TEXT)",
                 "INSERT INTO t VALUES (12.5, 1234, '3.75'), (0.1, -7, NULL)"});
  ExpectSameUnderGerman([&] {
    std::vector<std::string> texts;
    for (const auto& row : qt::RunSqliteQuery(db.Path(), "SELECT * FROM t").rows)
      texts.insert(texts.end(), row.begin(), row.end());
    return texts;
  });
}

}  // namespace
}  // namespace gridkit
