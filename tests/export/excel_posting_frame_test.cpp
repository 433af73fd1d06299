// SPDX-License-Identifier: MIT
// The frame around every walk: heading rows, sheet font, merged headings,
// the application left visible, and the failure boxes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "flex_grid_export_fixture.h"
#include "gridkit/export/excel_posting.h"

namespace gridkit::sheet::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// One fixed caption row of three columns and one data row. Most tests export it so that headings
// stand above a three-column grid.
const Table kSmallGrid = {{"Name", "Qty", "Price"}, {"Widget", "3", "1.50"}};

// The expected sheet layout for one pair of heading texts.
struct HeadingCase {
  std::string name;
  std::string head1;
  std::string head2;
  int32_t headerRow;                 // the sheet row of the grid's fixed row
  std::vector<std::string> columnA;  // texts of A1 up to the header row
  std::vector<std::string> merges;   // merged heading ranges
  std::vector<double> headingSizes;  // font size of each merged range
};

// Prints only the case name in failure messages.
void PrintTo(const HeadingCase& c, std::ostream* os) {
  *os << c.name;
}

class HeadingRowsTest : public FlexGridExportTest,
                        public ::testing::WithParamInterface<HeadingCase> {};

// Walks column A from row 1 to the header row, checks where the header and data rows land, then
// checks that each merged heading's first cell is bold, centred both ways and at its listed size.
TEST_P(HeadingRowsTest, HeadingsStandAboveTheGrid) {
  const HeadingCase& c = GetParam();
  Grid(kSmallGrid);
  Export(c.head1, c.head2);

  EXPECT_THAT(BoxTexts(), IsEmpty());
  for (size_t i = 0; i < c.columnA.size(); ++i) {
    const std::string ref = "A" + std::to_string(i + 1);
    EXPECT_EQ(Text(ref), c.columnA[i]) << ref;
  }
  const std::string header = std::to_string(c.headerRow);
  const std::string data = std::to_string(c.headerRow + 1);
  EXPECT_EQ(Text("C" + header), "Price");
  EXPECT_TRUE(Style("A" + header).bold);
  EXPECT_EQ(Text("A" + data), "Widget");
  // The sheet ends at the data row, so nothing is written below the grid.
  EXPECT_EQ(Sheet().LastRow(), c.headerRow + 1);

  // ASSERT first, because headingSizes is indexed alongside merges in the loop.
  ASSERT_THAT(Merges(), ElementsAreArray(c.merges));
  for (size_t i = 0; i < c.merges.size(); ++i) {
    // ParseReference turns a range such as "A1:C1" into an area. Its first row and column 1 give
    // the heading cell whose style is read.
    const host::CellArea area = host::ParseReference(c.merges[i]);
    const engine::CellStyle& style = *Sheet().Cell(area.firstRow, 1).style;
    EXPECT_TRUE(style.bold) << c.merges[i];
    EXPECT_EQ(style.fontSize, c.headingSizes[i]) << c.merges[i];
    EXPECT_EQ(style.horizontalAlignment, host::xl::kCenter) << c.merges[i];
    EXPECT_EQ(style.verticalAlignment, host::xl::kCenter) << c.merges[i];
  }
}

// Any heading adds an empty spacer row, so the header moves to row 3 under one heading and to row
// 4 under two. The first heading is size 13 and the second is 11. Headings made only of whitespace
// count as absent, yet " Sales " is written with its spaces kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadingRowsTest,
    ::testing::Values(
        HeadingCase{"None", "", "", 1, {"Name"}, {}, {}},
        HeadingCase{"OnlyFirst", "Sales", "", 3, {"Sales", "", "Name"}, {"A1:C1"}, {13}},
        // The second heading alone stands in row 1, and row 1 is the one formatted.
        HeadingCase{"OnlySecond", "", "December", 3, {"December", "", "Name"}, {"A1:C1"}, {11}},
        HeadingCase{"Both",
                    "Sales",
                    "December",
                    4,
                    {"Sales", "December", "", "Name"},
                    {"A1:C1", "A2:C2"},
                    {13, 11}},
        HeadingCase{"BlankOnly", "   ", "\t \n", 1, {"Name"}, {}, {}},
        HeadingCase{
            "WrittenUntrimmed", " Sales ", "", 3, {" Sales ", "", "Name"}, {"A1:C1"}, {13}}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return info.param.name; });

// When only the second heading is given it takes row 1, so row 2 is the spacer. The spacer stays
// plain at the sheet size of 8, and no logged step names A2.
TEST_F(FlexGridExportTest, OnlySecondHeadingLeavesRowTwoPlain) {
  Grid(kSmallGrid);
  Export("", "December");
  EXPECT_FALSE(Style("A2").bold);
  EXPECT_EQ(Style("A2").fontSize, 8);
  EXPECT_THAT(LogWith("A2"), IsEmpty());
}

// The log opens with the workbook and the two heading texts before any cell. Its last 14 entries
// are the finishing steps: the sheet font on A:C, then each heading bolded, sized, merged and
// centred, and finally Visible.
TEST_F(FlexGridExportTest, FinishingStepsRunInOrderAfterTheCells) {
  Grid(kSmallGrid);
  Export("Sales", "December");

  const std::vector<std::string>& log = App().Log();
  // The size guards keep the sub-vector iterators inside the log.
  ASSERT_GE(log.size(), 3u);
  EXPECT_THAT(
      std::vector<std::string>(log.begin(), log.begin() + 3),
      ElementsAre("Workbooks.Add = Book1", "A1.FormulaR1C1 = Sales", "A2.FormulaR1C1 = December"));
  ASSERT_GE(log.size(), 14u);
  EXPECT_THAT(
      std::vector<std::string>(log.end() - 14, log.end()),
      ElementsAre("A:C.Font.Name = Arial", "A:C.Font.Size = 8", "A:C.Font.Color = 2147483656",
                  "A1:C1.Font.Bold = True", "A1:C1.Font.Size = 13", "A1:C1.Merge",
                  "A1:C1.HorizontalAlignment = -4108", "A1:C1.VerticalAlignment = -4108",
                  "A2:C2.Font.Bold = True", "A2:C2.Font.Size = 11", "A2:C2.Merge",
                  "A2:C2.HorizontalAlignment = -4108", "A2:C2.VerticalAlignment = -4108",
                  "Visible = True"));
}

// The grid's font and colour cover every used column, data and headings alike. The heading's size
// of 13 is set afterwards and overrides the grid's 10 in A1.
TEST_F(FlexGridExportTest, UsedColumnsTakeTheGridFont) {
  Grid(kSmallGrid).setFont(host::StdFont{"Tahoma", 10});
  grid_.setForeColor(0x00112233);
  Export("Sales");

  for (const char* ref : {"A3", "C3", "A4", "C4"}) {
    EXPECT_EQ(Style(ref).fontName, "Tahoma") << ref;
    EXPECT_EQ(Style(ref).fontSize, 10) << ref;
    EXPECT_TRUE(Style(ref).hasFontColor) << ref;
    EXPECT_EQ(Style(ref).fontColor, 0x00112233u) << ref;
  }
  EXPECT_EQ(Style("A1").fontName, "Tahoma");
  EXPECT_EQ(Style("A1").fontSize, 13);  // the heading's own size comes later
  // Columns past the grid keep the workbook's font.
  EXPECT_EQ(Sheet().ColumnStyle(4).fontName, "Calibri");
  // Column 3 is the grid's last column, so it takes the grid font.
  EXPECT_EQ(Sheet().ColumnStyle(3).fontName, "Tahoma");
}

// The posting is built straight from the factory and the message sink, and the two calls run back
// to back on the same posting.
TEST_F(FlexGridExportTest, LeavesTheApplicationVisibleAndLetsGo) {
  Grid(kSmallGrid);
  ExcelPosting posting(Spreadsheets().Factory(), messages_);
  posting.setArgFG(&grid_);
  posting.FlexGridToExcel();
  posting.FlexGridToExcel("Again");

  // Each call starts its own instance; only the host's factory keeps them.
  ASSERT_EQ(Spreadsheets().Started().size(), 2u);
  // Each started application holds a single book named "Book1" with one sheet, and a use count of
  // 1 shows the posting kept no reference to it.
  for (const auto& app : Spreadsheets().Started()) {
    EXPECT_TRUE(app->Visible());
    EXPECT_EQ(app.use_count(), 1);
    ASSERT_EQ(app->BookCount(), 1);
    EXPECT_EQ(app->Book(1).Name(), "Book1");
    EXPECT_EQ(app->Book(1).SheetCount(), 1);
  }
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// Width 0 on every column hides them all, so no grid cell is written. Both headings are still
// written to A1 and A2, and the walk carries on past each failing step, so no merge is made and
// the application is shown.
TEST_F(FlexGridExportTest, NoVisibleColumnReportsEachFailingStepAndGoesOn) {
  Grid(kSmallGrid);
  for (int32_t c = 0; c < grid_.Cols(); ++c)
    grid_.setColWidth(c, 0);
  Export("Sales", "December");

  // The sheet font and the two headings each meet an empty last column.
  ASSERT_EQ(messages_.Shown().size(), 3u);
  for (const host::ShownMessage& box : messages_.Shown()) {
    EXPECT_THAT(box.text, StartsWith("Error : 1004 - "));
    // The text must run past the prefix, so a description follows the number.
    EXPECT_GT(box.text.size(), std::string("Error : 1004 - ").size());
    EXPECT_EQ(box.title, "Excel Posting");
    EXPECT_EQ(box.icon, host::MsgIcon::Critical);
    EXPECT_EQ(box.buttons, host::MsgButtons::OKOnly);
  }
  EXPECT_EQ(Text("A1"), "Sales");
  EXPECT_EQ(Text("A2"), "December");
  EXPECT_THAT(Merges(), IsEmpty());
  EXPECT_TRUE(App().Visible());
}

// Width 15 hides a column just as width 0 does. With no headings only one box is shown, and the
// sheet stays empty with LastRow 0.
TEST_F(FlexGridExportTest, NoVisibleColumnWithoutHeadingsShowsOneBox) {
  Grid(kSmallGrid);
  for (int32_t c = 0; c < grid_.Cols(); ++c)
    grid_.setColWidth(c, 15);
  Export();
  EXPECT_THAT(BoxTexts(), ElementsAre(StartsWith("Error : 1004 - ")));
  EXPECT_EQ(Sheet().LastRow(), 0);
  EXPECT_TRUE(App().Visible());
}

// When the factory cannot create the application, the first box carries error 429 and every later
// box carries error 91. No instance is recorded as started.
TEST_F(FlexGridExportTest, UnavailableSpreadsheetIsReportedWithoutCrashing) {
  Grid(kSmallGrid);
  Spreadsheets().setUnavailable(true);
  Export("Sales", "December");

  const std::vector<std::string> texts = BoxTexts();
  // At least one error-91 box must follow the 429.
  ASSERT_GT(texts.size(), 1u);
  EXPECT_EQ(texts[0], "Error : 429 - ActiveX component can't create object");
  for (size_t i = 1; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i], "Error : 91 - Object variable or With block variable not set") << i;
  }
  for (const host::ShownMessage& box : messages_.Shown()) {
    EXPECT_EQ(box.title, "Excel Posting");
    EXPECT_EQ(box.icon, host::MsgIcon::Critical);
  }
  EXPECT_TRUE(Spreadsheets().Started().empty());
}

TEST_F(FlexGridExportTest, MissingGridIsReportedAndTheWorkbookStillShown) {
  ExcelPosting posting(Spreadsheets().Factory(), messages_);
  posting.FlexGridToExcel("Sales");

  // The walk and the sheet font lack the grid; the heading then meets an
  // empty last column.
  EXPECT_THAT(BoxTexts(), ElementsAre("Error : 91 - Object variable or With block variable not set",
                                      "Error : 91 - Object variable or With block variable not set",
                                      StartsWith("Error : 1004 - ")));
  // The heading is still written, so the workbook exists despite the missing grid.
  EXPECT_EQ(Text("A1"), "Sales");
  EXPECT_TRUE(App().Visible());
  // LastErrors keeps the step at which each failure stopped. The walk fails at sheet row 3, the
  // first row after the heading and its spacer.
  std::vector<std::string> steps;
  for (const host::ReportedError& error : posting.LastErrors())
    steps.push_back(error.step);
  EXPECT_THAT(steps, ElementsAre("writing sheet row 3", "setting the sheet font",
                                 "formatting the headings"));
}

// A 40000-character text in B2 fails with 1004. That cell stays empty while A2, C2 and the next
// row are still written, so one bad cell costs one box.
TEST_F(FlexGridExportTest, AFailingCellIsReportedAndItsNeighboursWritten) {
  Grid({{"A", "B", "C"}, {"before", std::string(40000, 'x'), "after"}, {"1", "2", "3"}});
  Export();

  EXPECT_THAT(BoxTexts(), ElementsAre(StartsWith("Error : 1004 - ")));
  EXPECT_EQ(Text("A2"), "before");
  EXPECT_EQ(Cell("B2").kind, host::CellKind::Empty);
  EXPECT_EQ(Text("C2"), "after");
  // "3" is written as a number, not as text.
  EXPECT_DOUBLE_EQ(Cell("C3").number, 3);
  EXPECT_TRUE(App().Visible());
}

// A program reads what the boxes said, with the step each failure stopped;
// the next call starts afresh.
TEST_F(FlexGridExportTest, LastErrorsTellWhatTheBoxesSaidUntilTheNextCall) {
  Grid({{"A", "B"}, {"before", std::string(40000, 'x')}});
  ExcelPosting posting = Posting();
  posting.setArgFG(&grid_);
  posting.FlexGridToExcel();
  ASSERT_EQ(posting.LastErrors().size(), 1u);
  // Copied, because the next export clears LastErrors.
  const host::ReportedError error = posting.LastErrors()[0];
  EXPECT_EQ(error.number, 1004);
  // The box text is the "Error : number - " prefix followed by the stored description.
  EXPECT_EQ(BoxTexts()[0], "Error : 1004 - " + error.description);
  EXPECT_EQ(error.step, "writing sheet row 2");

  // The second export uses a grid with no failing cell, so the list it leaves is empty.
  Grid(kSmallGrid);
  posting.FlexGridToExcel();
  EXPECT_THAT(posting.LastErrors(), IsEmpty());
}

}  // namespace
}  // namespace gridkit::sheet::testing
