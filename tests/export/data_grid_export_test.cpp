// SPDX-License-Identifier: MIT
// DataGridToExcel: the caption row, every record once through the grid's
// window, hidden columns, the frame's differences and its failure mode.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "flex_grid_export_fixture.h"
#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/host/error.h"

namespace gridkit::sheet::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture for the DataGridToExcel tests. Grid replaces the held grid and Export points a fresh
// posting at it, so a test calls Grid before Export, or it exports the empty default grid.
class DataGridExportTest : public SheetExportTest {
 protected:
  // Rebuilds grid_ from the columns and records and returns it, so a test can chain setters such
  // as setClampsScroll or setColumnHeaders before exporting. visibleRows is the grid's window of
  // rows and is 20 unless given.
  engine::MemoryDataGrid& Grid(std::vector<engine::DataGridColumnInfo> columns,
                               const Table& records, int32_t visibleRows = 20) {
    grid_ = engine::MemoryDataGrid(std::move(columns), records, visibleRows);
    return grid_;
  }

  // Both headings default to empty, so only the caption row stands above the records unless a test
  // passes head1 or head2.
  void Export(const std::string& head1 = {}, const std::string& head2 = {}) {
    ExcelPosting posting = Posting();
    posting.setArgDG(&grid_);
    posting.DataGridToExcel(head1, head2);
  }

  // Starts with no columns, no records and a window of zero rows until Grid overwrites it.
  engine::MemoryDataGrid grid_{{}, {}, 0};
};

// One record-count case: how many records, how many rows the window shows, and whether the grid
// clamps its scrolling.
struct RecordsCase {
  std::string name;
  int32_t records;
  int32_t visibleRows;
  bool clamps;
};

// Prints only the case name, so failure messages name the case instead of dumping its fields.
void PrintTo(const RecordsCase& c, std::ostream* os) {
  *os << c.name;
}

class DataGridRecordsExportTest : public DataGridExportTest,
                                  public ::testing::WithParamInterface<RecordsCase> {};

// Record i holds "Ri" and i*10, so for i = 3 sheet row 4 must read "R3" and "30". Checking every
// row and LastRow == records + 1 shows that no record is skipped or written twice, however small
// the window is.
TEST_P(DataGridRecordsExportTest, EachRecordIsOneRowInOrder) {
  const RecordsCase& c = GetParam();
  Table records;
  for (int32_t i = 1; i <= c.records; ++i)
    records.push_back({"R" + std::to_string(i), std::to_string(i * 10)});
  Grid({{"Code", 1440, 0}, {"Qty", 1440, 1}}, records, c.visibleRows).setClampsScroll(c.clamps);
  Export();

  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(RowTexts(1), ElementsAre("Code", "Qty"));
  // ASSERT rather than EXPECT, so the loop below stops before reading rows that a wrong count
  // would not have written.
  ASSERT_EQ(Sheet().LastRow(), c.records + 1);
  for (int32_t i = 1; i <= c.records; ++i) {
    EXPECT_THAT(RowTexts(i + 1), ElementsAre("R" + std::to_string(i), std::to_string(i * 10)));
  }
}

// The cases cover no records, fewer records than the window, ten records through a window of four
// with and without clamping, 250 through 20, and a window of zero rows. The lambda names each
// instance after its case.
INSTANTIATE_TEST_SUITE_P(Cases, DataGridRecordsExportTest,
                         ::testing::Values(RecordsCase{"NoRecords", 0, 20, true},
                                           RecordsCase{"FewerThanTheWindow", 3, 20, true},
                                           RecordsCase{"TenInFour", 10, 4, true},
                                           RecordsCase{"TenInFourNotClamping", 10, 4, false},
                                           RecordsCase{"TwoHundredFiftyInTwenty", 250, 20, true},
                                           RecordsCase{"NoRowsInView", 6, 0, true}),
                         [](const auto& info) { return info.param.name; });

// The third column field runs 0 to 3 across the four columns. Only the first three columns log a
// horizontal alignment and a vertical one, so the fourth column gets neither.
TEST_F(DataGridExportTest, CaptionsAreBoldAndAlignTheirColumns) {
  Grid({{"Left", 1440, 0}, {"Right", 1440, 1}, {"Centre", 1440, 2}, {"General", 1440, 3}},
       {{"a", "1234", "12.50", "5/3/2004"}});
  Export();

  EXPECT_THAT(RowTexts(1), ElementsAre("Left", "Right", "Centre", "General"));
  EXPECT_TRUE(Style("A1").bold);
  EXPECT_TRUE(Style("D1").bold);
  EXPECT_THAT(LogWith(".HorizontalAlignment"),
              ElementsAre("A:A.HorizontalAlignment = -4131", "B:B.HorizontalAlignment = -4152",
                          "C:C.HorizontalAlignment = -4108"));
  EXPECT_THAT(LogWith(".VerticalAlignment"),
              ElementsAre("A:A.VerticalAlignment = -4107", "B:B.VerticalAlignment = -4107",
                          "C:C.VerticalAlignment = -4107"));
  // The records are typed cell by cell.
  EXPECT_EQ(Style("B2").numberFormat, "#,##0");
  // "12.50" gets a two-decimal format, while "1234" in B2 got grouping with no decimals.
  EXPECT_EQ(Style("C2").numberFormat, "#,##0.00");
  // Bold is applied to the caption row only, not to the records.
  EXPECT_FALSE(Style("A2").bold);
}

// "Secret" is only 15 wide and gets no sheet column. Its caption and its "x" are gone, and "Name"
// moves up into column B.
TEST_F(DataGridExportTest, HiddenColumnsLeaveNoSheetColumn) {
  Grid({{"Code", 1440, 0}, {"Secret", 15, 0}, {"Name", 1440, 0}}, {{"A1", "x", "Tea"}});
  Export();
  EXPECT_THAT(RowTexts(1), ElementsAre("Code", "Name"));
  EXPECT_THAT(RowTexts(2), ElementsAre("A1", "Tea"));
}

// With column headers off, one heading fills row 1 and the spacer row 2, and the first record
// lands in A3 with no caption row.
TEST_F(DataGridExportTest, WithoutCaptionsTheDataStartsUnderTheHeadings) {
  Grid({{"Code", 1440, 0}}, {{"first"}, {"second"}}).setColumnHeaders(false);
  Export("Stock");
  EXPECT_EQ(Text("A1"), "Stock");
  EXPECT_EQ(Text("A3"), "first");
  EXPECT_EQ(Text("A4"), "second");
}

// Two headings and a spacer push the captions to row 4, so B5 is the record's "Tea". It must carry
// the grid's font, size and colour, while both merged headings are size 11.
TEST_F(DataGridExportTest, TheFirstHeadingIsSizeElevenAndTheFontKeepsItsColour) {
  Grid({{"Code", 1440, 0}, {"Name", 1440, 0}}, {{"1", "Tea"}});
  grid_.setFont({"Tahoma", 9});
  grid_.setForeColor(0x0000FF);
  Export("Stock", "December");
  EXPECT_THAT(Merges(), ElementsAre("A1:B1", "A2:B2"));
  EXPECT_EQ(Style("A1").fontSize, 11);
  EXPECT_EQ(Style("A2").fontSize, 11);
  EXPECT_EQ(Style("B5").fontName, "Tahoma");
  EXPECT_EQ(Style("B5").fontSize, 9);
  EXPECT_TRUE(Style("B5").hasFontColor);
  EXPECT_EQ(Style("B5").fontColor, 0x0000FFu);
}

// A failure drops the workbook: the rest of the walk is one failure and the
// finishing steps fail in turn; the application is never shown.
class FailingTextGrid : public engine::MemoryDataGrid {
 public:
  using engine::MemoryDataGrid::MemoryDataGrid;
  // Counts each read and throws host error 5 on the third one. reads_ is mutable because Text is
  // const.
  std::string Text() const override {
    if (++reads_ == 3) throw host::Error(5, "Invalid procedure call or argument");
    return engine::MemoryDataGrid::Text();
  }

 private:
  mutable int reads_ = 0;
};

// One heading, a spacer and the caption row put the records from row 4. "a" and "b" reach A4 and
// A5 before the third read throws. The failure is one box, and four error-91 boxes follow from the
// later steps.
TEST_F(DataGridExportTest, AFailureDropsTheWorkbookAndTheLaterStepsFailInTurn) {
  FailingTextGrid failing({{"Code", 1440, 0}}, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, 20);
  ExcelPosting posting = Posting();
  posting.setArgDG(&failing);
  posting.DataGridToExcel("Stock");

  EXPECT_THAT(BoxTexts(),
              ElementsAre("Error : 5 - Invalid procedure call or argument",
                          "Error : 91 - Object variable or With block variable not set",
                          "Error : 91 - Object variable or With block variable not set",
                          "Error : 91 - Object variable or With block variable not set",
                          "Error : 91 - Object variable or With block variable not set"));
  // The workbook is dropped before it would be shown, so the application stays hidden.
  EXPECT_FALSE(App().Visible());
  EXPECT_EQ(Text("A4"), "a");
  EXPECT_EQ(Text("A5"), "b");
}

// No setArgDG call is made, so the posting has no grid. Only the first box is checked, and it must
// be error 91.
TEST_F(DataGridExportTest, NoGridIsReportedOnce) {
  ExcelPosting posting = Posting();
  posting.DataGridToExcel();
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().front(), "Error : 91 - Object variable or With block variable not set");
}

}  // namespace
}  // namespace gridkit::sheet::testing
