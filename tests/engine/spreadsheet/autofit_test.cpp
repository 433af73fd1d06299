// SPDX-License-Identifier: MIT
// AutoFit fits a column to the widest text it displays, measured in each
// cell's font, in widths of the default font's widest digit.

#include <gtest/gtest.h>

#include <string>

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {
namespace {

class AutoFitTest : public ::testing::Test {
 protected:
  // Ten pixels a character, twice as wide bold: easy widths to read back.
  static engine::InProcessOptions Measured() {
    engine::InProcessOptions options;
    options.measure = [](std::string_view text, const engine::CellStyle& font) {
      return static_cast<double>(CharCount(text)) * (font.bold ? 20.0 : 10.0);
    };
    return options;
  }

  Worksheet& Sheet() {
    if (app_ == nullptr) app_ = factory_.Start();
    if (sheet_ == nullptr) sheet_ = &app_->Workbooks().Add().Sheets().Item(1);
    return *sheet_;
  }
  engine::InProcessWorksheet& Model() { return app_->Book(1).Sheet(1); }

  engine::InProcessSpreadsheets factory_{Measured()};
  std::shared_ptr<engine::InProcessApplication> app_;
  Worksheet* sheet_ = nullptr;
};

TEST_F(AutoFitTest, TheWidestDisplayedTextInItsFont) {
  Sheet().Range("B1").setValue(Variant("Name"));         // 40 px
  Sheet().Range("B1").Font().setBold(true);              // 80 px
  Sheet().Range("B2").setValue(Variant("Longer name"));  // 110 px
  Sheet().Range("C1").setValue(Variant("1234567"));
  Sheet().Range("C1").setNumberFormat("#,##0");  // shows 1,234,567: 90 px
  Sheet().Columns("B:C").AutoFit();
  // (pixels + 3) over the widest digit, 10 px, to two decimals.
  EXPECT_DOUBLE_EQ(*Model().ColumnWidth(2), 11.3);
  EXPECT_DOUBLE_EQ(*Model().ColumnWidth(3), 9.3);
  EXPECT_FALSE(Model().ColumnWidth(1).has_value());
}

TEST_F(AutoFitTest, EmptyColumnsAndTextsSpreadOverMergesKeepTheirWidth) {
  Sheet().Range("A1").setValue(Variant("A heading across two columns"));
  Sheet().Range("A1:B1").Merge();
  Sheet().Range("A2").setValue(Variant("ab"));
  Sheet().Columns("A:C").AutoFit();
  EXPECT_DOUBLE_EQ(*Model().ColumnWidth(1), 2.3);
  EXPECT_FALSE(Model().ColumnWidth(2).has_value());
  EXPECT_FALSE(Model().ColumnWidth(3).has_value());
}

// A column still at the standard width widens on entry to show a typed
// number or date whole, as a spreadsheet does rather than show "###"; a
// column fitted before keeps its width, and a text never widens one.
TEST_F(AutoFitTest, TypedNumbersAndDatesWidenAColumnStillAtTheStandardWidth) {
  Sheet().Range("A1").setValue(Variant("1/1/2026"));      // 1-01-2026: 90 px
  Sheet().Range("A2").setValue(Variant("12/12/2026"));    // 12-12-2026: 100 px
  Sheet().Range("B1").setValue(Variant("1,234,567.50"));  // 120 px
  Sheet().Range("C1").setValue(Variant("12.50"));         // fits the standard width
  Sheet().Range("D1").setValue(Variant("A text much wider than its column"));
  Sheet().Range("E1").setValue(Variant("x"));
  Sheet().Columns("E:E").AutoFit();  // set: 1.3
  Sheet().Range("E2").setValue(Variant("1234567.50"));

  EXPECT_EQ(Model().Cell(1, 1).kind, CellKind::Date);
  EXPECT_DOUBLE_EQ(*Model().ColumnWidth(1), 10.3);  // the widest entry, never narrowed
  EXPECT_DOUBLE_EQ(*Model().ColumnWidth(2), 12.3);
  EXPECT_FALSE(Model().ColumnWidth(3).has_value());
  EXPECT_FALSE(Model().ColumnWidth(4).has_value());
  EXPECT_DOUBLE_EQ(*Model().ColumnWidth(5), 1.3);

  // A later AutoFit sets the width it finds, narrower or not.
  Sheet().Columns("A:A").AutoFit();
  EXPECT_DOUBLE_EQ(*Model().ColumnWidth(1), 10.3);
}

TEST(AutoFitEstimateTest, WithoutAMeasureEachCharacterIsADigit) {
  engine::InProcessSpreadsheets factory;
  auto app = factory.Start();
  Worksheet& sheet = app->Workbooks().Add().Sheets().Item(1);
  sheet.Range("D1").setValue(Variant("abcdefghij"));
  sheet.Columns("D:D").AutoFit();
  // 70 px and the margin over the 7 px digit of Calibri 11.
  EXPECT_DOUBLE_EQ(*app->Book(1).Sheet(1).ColumnWidth(4), 10.43);
}

}  // namespace
}  // namespace gridkit::host
