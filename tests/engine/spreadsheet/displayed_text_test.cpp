// SPDX-License-Identifier: MIT
// The text a cell shows in its number format, which AutoFit measures.

#include "gridkit/engine/spreadsheet/displayed_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gridkit/host/regional/date_serial.h"

namespace gridkit::host {
namespace {

// One row of the table: value kind, number, format and the text expected. The name labels the
// generated test.
struct ShownCase {
  std::string name;
  CellKind kind;
  double number;
  std::string format;
  std::string shown;
};

// gtest calls this to print a parameter, so a failing case is shown by its name instead of its
// bytes.
void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << c.name;
}

class DisplayedTextTest : public ::testing::TestWithParam<ShownCase> {};

// The empty braces are the cell's text, which number, date and boolean cases do not use.
TEST_P(DisplayedTextTest, ShowsTheNumberInItsFormat) {
  const ShownCase& c = GetParam();
  EXPECT_EQ(engine::DisplayedText(c.kind, c.number, {}, c.format, RegionalSettings::Default()),
            c.shown);
}

// 38112 is 5 May 2004; .5 is noon.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayedTextTest,
    ::testing::Values(
        ShownCase{"General", CellKind::Number, 12.5, "General", "12.5"},
        ShownCase{"Grouped", CellKind::Number, 1234567, "#,##0", "1,234,567"},
        ShownCase{"GroupedDecimals", CellKind::Number, -1234.5, "#,##0.00", "-1,234.50"},
        ShownCase{"SmallGrouped", CellKind::Number, 999, "#,##0.000", "999.000"},
        ShownCase{"Percent", CellKind::Number, 0.125, "0.00%", "12.50%"},
        ShownCase{"Scientific", CellKind::Number, 12345, "0.00E+00", "1.23E+04"},
        ShownCase{"DayMonthYear", CellKind::Date, 38112, "d-MM-yyyy", "5-05-2004"},
        ShownCase{"MonthIsNotMinute", CellKind::Date, 38112, "dd/mm/yyyy", "05/05/2004"},
        ShownCase{"MinuteAfterHour", CellKind::Date, 38112.5, "m/d/yyyy h:mm", "5/5/2004 12:00"},
        ShownCase{"True", CellKind::Boolean, 1, "General", "TRUE"}),
    [](const auto& info) { return info.param.name; });

// A Text cell shows its text as it is even under a number format, so "007" keeps its zeros; an
// Empty cell shows "" whatever the format.
TEST(DisplayedTextOfTextTest, TextStandsAsItIs) {
  EXPECT_EQ(engine::DisplayedText(CellKind::Text, 0, "007", "#,##0", RegionalSettings::Default()),
            "007");
  EXPECT_EQ(engine::DisplayedText(CellKind::Empty, 0, {}, "General", RegionalSettings::Default()),
            "");
}

// The length told from a number's size is the length of the text it shows,
// at every digit count, at the powers of ten where rounding carries, and for
// negative numbers; where it cannot tell, it says nothing.
TEST(GroupedTextLengthTest, IsTheLengthOfTheShownText) {
  const RegionalSettings regional = RegionalSettings::Default();
  std::vector<double> numbers;
  // Powers of ten from 1 to 1e15, each shifted by small amounts so that some numbers round up into
  // one more digit under the decimal formats. For example, 10 − 0.004 = 9.996 shows as 10.00 in
  // "#,##0.00". The ten × 3.7 values fall between the powers.
  for (double ten = 1; ten < 1e16; ten *= 10) {
    for (double near : {-1.0, -0.5, -0.004, 0.0, 0.004, 0.4996, 0.5, 1.0, 123.456}) {
      numbers.push_back(ten + near);
      numbers.push_back(-(ten + near));
      numbers.push_back(ten * 3.7 + near);
    }
  }
  // Numbers under one, of both signs, where the length depends on rounding alone.
  for (double small : {0.0, 0.2, -0.2, 0.9996, -0.9996, 1e-9})
    numbers.push_back(small);
  int told = 0;
  for (const char* format : {"#,##0", "#,##0.0", "#,##0.00", "#,##0.000", "#,##0.0000", "0.00",
                             "General", "#,##0 \"kg\""}) {
    for (double number : numbers) {
      const auto length = engine::GroupedTextLength(CellKind::Number, number, format);
      // An empty optional means GroupedTextLength cannot tell; only the lengths it does give are
      // compared.
      if (!length) continue;
      ++told;
      EXPECT_EQ(*length,
                engine::DisplayedText(CellKind::Number, number, {}, format, regional).size())
          << number << " in " << format;
    }
  }
  // Keeps the loop from passing while the helper answers almost nothing.
  EXPECT_GT(told, 300) << "most grouped numbers are told";
  // It gives no length for a Date, for 1234 with four decimals, or under General.
  EXPECT_FALSE(engine::GroupedTextLength(CellKind::Date, 38112, "#,##0"));
  EXPECT_FALSE(engine::GroupedTextLength(CellKind::Number, 1234, "#,##0.0000"));
  EXPECT_FALSE(engine::GroupedTextLength(CellKind::Number, 1234, "General"));
}

}  // namespace
}  // namespace gridkit::host
