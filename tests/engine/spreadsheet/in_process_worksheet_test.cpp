// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/in_process_worksheet.h"
#include "support/error_of.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/host/error.h"

namespace gridkit::host {
namespace {

using gridkit::test_support::ErrorOf;

using ::testing::ElementsAre;

// Fixture that starts an in-process spreadsheet application with logging on, adds one workbook and
// keeps its first sheet behind the host-facing Worksheet interface that the production code uses.
class InProcessWorksheetTest : public ::testing::Test {
 protected:
  // The initializer list calls factory_.Start() and members initialize in declaration order, so
  // factory_ must stay declared above app_ and sheet_ or it would be used before it exists.
  InProcessWorksheetTest()
      : app_(factory_.Start()), sheet_(&app_->Workbooks().Add().Sheets().Item(1)) {}

  // static_cast does no check, so this relies on every sheet from this factory being an
  // engine::InProcessWorksheet; the concrete type gives the read-only inspection calls Cell,
  // Merges and ColumnStyle.
  engine::InProcessWorksheet& Model() { return static_cast<engine::InProcessWorksheet&>(*sheet_); }
  // Only the top-left cell of the parsed area is returned, so Cell("A1:B2") looks at A1.
  engine::CellView Cell(std::string_view reference) {
    const CellArea area = ParseReference(reference);
    return Model().Cell(area.firstRow, area.firstCol);
  }
  std::string Text(std::string_view reference) { return std::string(Cell(reference).text); }
  // Writing through FormulaR1C1 mirrors typed input, so the sheet infers each cell's kind and
  // implied number format from the text itself.
  void Type(std::string_view reference, std::string_view text) {
    sheet_->Range(reference).setFormulaR1C1(text);
  }
  // Keeps the order Merges() returns, which is why the tests can check merges with ElementsAre.
  std::vector<std::string> MergeTexts() {
    std::vector<std::string> texts;
    for (const CellArea& area : Model().Merges())
      texts.push_back(ReferenceText(area));
    return texts;
  }

  engine::InProcessSpreadsheets factory_{engine::InProcessOptions::Logging()};
  std::shared_ptr<engine::InProcessApplication> app_;
  Worksheet* sheet_;
};

// Typed text is interpreted: "12.50" becomes the number 12.5, "TRUE" a Boolean stored as 1,
// "5/3/2004" a Date whose serial equals the 38051 set directly into B3, both with format
// dd/mm/yyyy, while "007" stays Text so its leading zeros survive. A Variant keeps its own kind,
// and an int32 becomes a Number.
TEST_F(InProcessWorksheetTest, CellsHoldTypedValues) {
  Type("A1", "12.50");
  Type("A2", "hello");
  Type("A3", "TRUE");
  Type("A4", "5/3/2004");
  Type("A5", "007");
  sheet_->Range("B1").setValue(Variant(2.25));
  sheet_->Range("B2").setValue(Variant(false));
  sheet_->Range("B3").setValue(Variant(Date{38051}));
  sheet_->Range("B4").setValue(Variant(int32_t{7}));

  EXPECT_EQ(Cell("A1").kind, CellKind::Number);
  EXPECT_DOUBLE_EQ(Cell("A1").number, 12.5);
  EXPECT_EQ(Cell("A2").kind, CellKind::Text);
  EXPECT_EQ(Text("A2"), "hello");
  EXPECT_EQ(Cell("A3").kind, CellKind::Boolean);
  EXPECT_EQ(Cell("A3").number, 1);
  EXPECT_EQ(Cell("A4").kind, CellKind::Date);
  EXPECT_DOUBLE_EQ(Cell("A4").number, 38051);
  EXPECT_EQ(Cell("A4").style->numberFormat, "dd/mm/yyyy");
  EXPECT_EQ(Cell("A5").kind, CellKind::Text);
  EXPECT_EQ(Text("A5"), "007");
  EXPECT_EQ(Cell("B1").kind, CellKind::Number);
  EXPECT_DOUBLE_EQ(Cell("B1").number, 2.25);
  EXPECT_EQ(Cell("B2").kind, CellKind::Boolean);
  EXPECT_EQ(Cell("B2").number, 0);
  EXPECT_EQ(Cell("B3").kind, CellKind::Date);
  EXPECT_EQ(Cell("B3").style->numberFormat, "dd/mm/yyyy");
  EXPECT_EQ(Cell("B4").kind, CellKind::Number);
  EXPECT_EQ(Cell("C9").kind, CellKind::Empty);
}

// Typing empty text returns the cell to Empty rather than leaving an empty Text cell.
TEST_F(InProcessWorksheetTest, EmptyTextEmptiesACell) {
  Type("A1", "12");
  Type("A1", "");
  EXPECT_EQ(Cell("A1").kind, CellKind::Empty);
}

// The same text lands in each of the four cells of A1:B2; C1, just outside the range, stays Empty.
TEST_F(InProcessWorksheetTest, ARangeWriteFillsEveryCell) {
  Type("A1:B2", "x");
  for (const char* ref : {"A1", "B1", "A2", "B2"})
    EXPECT_EQ(Text(ref), "x") << ref;
  EXPECT_EQ(Cell("C1").kind, CellKind::Empty);
}

// A1 gets its format before the typing, so "1,234.5" keeps "0.000" there. A2 has no explicit
// format and takes the implied "#,##0.00".
TEST_F(InProcessWorksheetTest, AnExplicitFormatWinsOverTheImpliedOne) {
  sheet_->Range("A1").setNumberFormat("0.000");
  Type("A1", "1,234.5");
  Type("A2", "1,234.5");
  EXPECT_EQ(Cell("A1").style->numberFormat, "0.000");
  EXPECT_EQ(Cell("A2").style->numberFormat, "#,##0.00");
}

// A whole-column format overrides B2's own "0%" and also reaches cells written later, whether
// their row is new (B5) or already exists (B7). Bold on B:D reaches C5 and D9 even though they
// were never written, and they keep "General" because only B got the number format.
TEST_F(InProcessWorksheetTest, WholeColumnFormatReachesCellsOldAndNew) {
  Type("B2", "1");           // already in the column
  Type("A7", "row exists");  // a row that exists, but not yet to column B
  sheet_->Range("B2").setNumberFormat("0%");
  sheet_->Range("B:B").setNumberFormat("0.000");
  sheet_->Range("B:D").Font().setBold(true);
  Type("B5", "2");  // a row that did not exist
  Type("B7", "3");

  EXPECT_EQ(Cell("B2").style->numberFormat, "0.000");
  EXPECT_TRUE(Cell("B2").style->bold);
  for (const char* ref : {"B5", "B7", "C5", "D9"}) {
    EXPECT_EQ(Cell(ref).style->numberFormat, ref[0] == 'B' ? "0.000" : "General") << ref;
    EXPECT_TRUE(Cell(ref).style->bold) << ref;
  }
  // Columns are numbered from 1 here: column 2 is B, the only column given "0.000".
  EXPECT_EQ(Model().ColumnStyle(2).numberFormat, "0.000");
  // Cells outside the columns keep their look.
  EXPECT_EQ(Cell("A7").style->numberFormat, "General");
  EXPECT_FALSE(Cell("A7").style->bold);
  EXPECT_FALSE(Cell("E5").style->bold);
}

// Columns("C2") addresses the whole of column C, like Range("C:C"). Both alignments reach C40,
// which is written afterwards, while B40 keeps the defaults kGeneral and kBottom.
TEST_F(InProcessWorksheetTest, ColumnAlignmentAppliesToLaterCells) {
  sheet_->Columns("C2").setHorizontalAlignment(xl::kRight);
  sheet_->Range("C:C").setVerticalAlignment(xl::kTop);
  Type("C40", "x");
  EXPECT_EQ(Cell("C40").style->horizontalAlignment, xl::kRight);
  EXPECT_EQ(Cell("C40").style->verticalAlignment, xl::kTop);
  EXPECT_EQ(Cell("B40").style->horizontalAlignment, xl::kGeneral);
  EXPECT_EQ(Cell("B40").style->verticalAlignment, xl::kBottom);
}

// Merging keeps only A1's content and empties B1, A2 and B2, which are then marked as covered.
TEST_F(InProcessWorksheetTest, MergeKeepsOnlyTheTopLeftContent) {
  Type("A1", "keep");
  Type("B1", "lost");
  Type("A2", "lost too");
  sheet_->Range("A1:B2").Merge();

  EXPECT_THAT(MergeTexts(), ElementsAre("A1:B2"));
  EXPECT_EQ(Text("A1"), "keep");
  EXPECT_FALSE(Cell("A1").coveredByMerge);
  for (const char* ref : {"B1", "A2", "B2"}) {
    EXPECT_EQ(Cell(ref).kind, CellKind::Empty) << ref;
    EXPECT_TRUE(Cell(ref).coveredByMerge) << ref;
  }

  // Writes into covered cells are ignored; a write to the range fills its top-left.
  Type("B2", "ignored");
  EXPECT_EQ(Cell("B2").kind, CellKind::Empty);
  Type("A1:B2", "new");
  EXPECT_EQ(Text("A1"), "new");
  EXPECT_EQ(Cell("B1").kind, CellKind::Empty);
}

// B1:C2 overlaps A1:B1, so the two become their bounding area A1:C2. That area is listed after the
// untouched D4:E4, so the absorbed merge no longer appears at its old place.
TEST_F(InProcessWorksheetTest, OverlappingMergesAreAbsorbed) {
  sheet_->Range("A1:B1").Merge();
  sheet_->Range("D4:E4").Merge();
  sheet_->Range("B1:C2").Merge();
  EXPECT_THAT(MergeTexts(), ElementsAre("D4:E4", "A1:C2"));
  EXPECT_FALSE(Cell("A1").coveredByMerge);
  EXPECT_TRUE(Cell("B1").coveredByMerge);
  EXPECT_TRUE(Cell("C2").coveredByMerge);
}

// A one-cell area, whether written "A1" or "B3:B3", records no merge and keeps the cell's content.
TEST_F(InProcessWorksheetTest, ASingleCellMergeIsNoMerge) {
  Type("A1", "x");
  sheet_->Range("A1").Merge();
  sheet_->Range("B3:B3").Merge();
  EXPECT_TRUE(Model().Merges().empty());
  EXPECT_EQ(Text("A1"), "x");
}

// Each call fails with 1004: an alignment outside the constants, a vertical alignment given to the
// horizontal setter or the reverse, font size 0, an empty font name, text written to a whole
// column, a merge of whole columns, and a row-0 reference. Afterwards A1 still has its defaults,
// kGeneral and size 11.
TEST_F(InProcessWorksheetTest, BadValuesRaiseApplicationDefinedError) {
  EXPECT_EQ(ErrorOf([&] { sheet_->Range("A1").setHorizontalAlignment(12345); }), 1004);
  EXPECT_EQ(ErrorOf([&] { sheet_->Range("A1").setVerticalAlignment(xl::kLeft); }), 1004);
  EXPECT_EQ(ErrorOf([&] { sheet_->Range("A1").setHorizontalAlignment(xl::kTop); }), 1004);
  EXPECT_EQ(ErrorOf([&] { sheet_->Range("A1").Font().setSize(0); }), 1004);
  EXPECT_EQ(ErrorOf([&] { sheet_->Range("A1").Font().setName(""); }), 1004);
  EXPECT_EQ(ErrorOf([&] { sheet_->Range("A:A").setFormulaR1C1("x"); }), 1004);
  EXPECT_EQ(ErrorOf([&] { sheet_->Range("A:B").Merge(); }), 1004);
  EXPECT_EQ(ErrorOf([&] { sheet_->Range("A0"); }), 1004);
  // A failed set leaves the cell as it was.
  EXPECT_EQ(Cell("A1").style->horizontalAlignment, xl::kGeneral);
  EXPECT_EQ(Cell("A1").style->fontSize, 11);
}

// Both the typed path and setValue refuse 32768 characters with 1004 and leave the cell Empty;
// exactly 32767 is kept.
TEST_F(InProcessWorksheetTest, CellTextIsLimitedTo32767Characters) {
  const std::string longest(32767, 'x');
  Type("A1", longest);
  EXPECT_EQ(Text("A1"), longest);
  EXPECT_EQ(ErrorOf([&] { Type("A2", longest + "x"); }), 1004);
  EXPECT_EQ(ErrorOf([&] { sheet_->Range("A3").setValue(Variant(longest + "y")); }), 1004);
  EXPECT_EQ(Cell("A2").kind, CellKind::Empty);
  EXPECT_EQ(Cell("A3").kind, CellKind::Empty);

  // The limit counts characters, not bytes.
  std::string accented;
  // Each step appends two bytes that count as one character, giving 32767 characters in 65534
  // bytes, which are still accepted.
  for (int i = 0; i < 32767; ++i)
    accented += "\xC3\xA9";
  Type("B1", accented);
  EXPECT_EQ(Text("B1"), accented);
}

// Each host call becomes one entry of the form target.Property = value, in call order, including
// Workbooks.Add with the new book's name. Booleans are logged as True and alignments as their
// numeric constants, so kCenter appears as -4108.
TEST_F(InProcessWorksheetTest, LogsOperationsInOrder) {
  Type("B7", "12.50");
  sheet_->Range("B7").setNumberFormat("#,##0.00");
  sheet_->Range("A1:C1").Merge();
  sheet_->Range("B:B").Font().setBold(true);
  sheet_->Range("A1").Font().setSize(13);
  sheet_->Range("A1").Font().setColor(255);
  sheet_->Range("A1").setHorizontalAlignment(xl::kCenter);
  app_->setVisible(true);

  EXPECT_THAT(
      app_->Log(),
      ElementsAre("Workbooks.Add = Book1", "B7.FormulaR1C1 = 12.50", "B7.NumberFormat = #,##0.00",
                  "A1:C1.Merge", "B:B.Font.Bold = True", "A1.Font.Size = 13", "A1.Font.Color = 255",
                  "A1.HorizontalAlignment = -4108", "Visible = True"));
}

// A factory built without InProcessOptions::Logging() records nothing, even though a write
// happens.
TEST(InProcessWorksheetLogTest, NothingIsLoggedUnlessAskedFor) {
  engine::InProcessSpreadsheets factory;
  auto app = factory.Start();
  app->Workbooks().Add().Sheets().Item(1).Range("A1").setFormulaR1C1("x");
  EXPECT_TRUE(app->Log().empty());
}

}  // namespace
}  // namespace gridkit::host
