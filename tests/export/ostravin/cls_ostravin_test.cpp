// SPDX-License-Identifier: MIT
// UpdateGridToExcel: every cell into Sheet1 by its address, the first row
// bold, the four fitted columns, the pointer, and failures that reach the
// caller with the pointer put back.

#include "gridkit/export/ostravin/cls_ostravin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/ostravin/fill_address.h"
#include "gridkit/host/error.h"
#include "gridkit/host/spreadsheet/cell_area.h"
#include "gridkit/host/testing/recording_screen.h"
#include "gridkit/host/text/column_letters.h"

namespace gridkit::sheet {
namespace {

using ::testing::ElementsAre;

// FillAddress takes a zero-based row and column. The row shows as row + 1, and the column as one
// letter below 26 and two letters from 26 on. For 51, 51/26 = 1 gives A and 51%26 = 25 gives Z, so
// the result is AZ1.
TEST(FillAddressTest, LettersByGroupsOfTwentySix) {
  EXPECT_EQ(FillAddress(0, 0), "A1");
  EXPECT_EQ(FillAddress(4, 25), "Z5");
  EXPECT_EQ(FillAddress(0, 26), "AA1");
  EXPECT_EQ(FillAddress(0, 51), "AZ1");
  EXPECT_EQ(FillAddress(0, 52), "BA1");
  // 701 is the last two-letter column, ZZ. The loop checks every column up to it against the
  // sheet's own lettering, which is one-based.
  EXPECT_EQ(FillAddress(0, 701), "ZZ1");
  // Up to ZZ the same letters as the sheet's own column letters.
  for (int16_t c = 0; c <= 701; ++c)
    ASSERT_EQ(FillAddress(0, c), host::ColumnLetters(c + 1) + "1") << c;
}

// Each cell's text names its zero-based row and column, so any cell read back shows where it came
// from.
class ClsOstravinTest : public ::testing::Test {
 protected:
  engine::MemoryFlexGrid& Grid(int32_t rows, int32_t cols) {
    // The first row is fixed whenever the grid has rows.
    grid_ = engine::MemoryFlexGrid(rows, cols, rows > 0 ? 1 : 0);
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < cols; ++c)
        grid_.setTextMatrix(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
    }
    return grid_;
  }
  // A new ClsOstravin is made on each call, over the shared factory and screen.
  void Fill() { ClsOstravin(spreadsheets_.Factory(), screen_).UpdateGridToExcel(&grid_); }

  engine::InProcessWorksheet& Sheet() { return spreadsheets_.Last().Book(1).Sheet(1); }
  engine::CellView Cell(std::string_view reference) {
    const host::CellArea area = host::ParseReference(reference);
    return Sheet().Cell(area.firstRow, area.firstCol);
  }
  std::vector<std::string> LogWith(std::string_view part) {
    std::vector<std::string> lines;
    for (const std::string& line : spreadsheets_.Last().Log()) {
      if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  engine::MemoryFlexGrid grid_;
  host::RecordingScreen screen_;
  // With logging on, the tests can check the operation lines written into the sheet.
  engine::InProcessSpreadsheets spreadsheets_{engine::InProcessOptions::Logging()};
};

TEST_F(ClsOstravinTest, EveryCellLandsAtItsAddressAndTheFirstRowIsBold) {
  // 54 columns reach BB, which crosses the one-letter to two-letter boundary and the A to B first
  // letter.
  Grid(3, 54);
  // Unlike the sheet export, a hidden column is copied here: C2 still gets r1c2.
  grid_.setColWidth(2, 0);  // hidden columns are copied too
  Fill();

  EXPECT_EQ(Sheet().Name(), "Sheet1");
  EXPECT_EQ(Cell("A1").text, "r0c0");
  EXPECT_EQ(Cell("C2").text, "r1c2");
  EXPECT_EQ(Cell("Z3").text, "r2c25");
  EXPECT_EQ(Cell("AA1").text, "r0c26");
  EXPECT_EQ(Cell("AZ2").text, "r1c51");
  EXPECT_EQ(Cell("BA3").text, "r2c52");
  EXPECT_EQ(Cell("BB3").text, "r2c53");
  EXPECT_EQ(Sheet().LastRow(), 3);
  EXPECT_TRUE(Cell("A1").style->bold);
  EXPECT_TRUE(Cell("BB1").style->bold);
  EXPECT_FALSE(Cell("A2").style->bold);
  EXPECT_TRUE(spreadsheets_.Last().Visible());
  // The screen records pointer 4 while the fill runs and 0 after it.
  EXPECT_THAT(screen_.History(), ElementsAre(4, 0));
}

// Only row 1 is then changed, with a padded number, a leading-zero code and trailing space.
TEST_F(ClsOstravinTest, TextsAreAssignedAsTheyStandAndTheSpreadsheetTypesThem) {
  Grid(2, 3);
  grid_.setTextMatrix(1, 0, " 12.50 ");
  grid_.setTextMatrix(1, 1, "007");
  grid_.setTextMatrix(1, 2, "Tea ");
  Fill();
  // The text goes in untrimmed. The spreadsheet itself types it as a number, and the fill writes
  // no number format.
  EXPECT_THAT(LogWith("A2.Value"), ElementsAre("A2.Value =  12.50 "));
  EXPECT_EQ(Cell("A2").kind, host::CellKind::Number);
  EXPECT_EQ(Cell("B2").text, "007");
  EXPECT_EQ(Cell("C2").text, "Tea ");
  EXPECT_THAT(LogWith("NumberFormat ="), ::testing::IsEmpty());
}

// The three grid columns reach only column C, yet four fixed columns are fitted, in the order D,
// E, G, C.
TEST_F(ClsOstravinTest, FourColumnsAreFittedWhateverTheGridsWidth) {
  Grid(2, 3);
  Fill();
  EXPECT_THAT(LogWith("AutoFit"),
              ElementsAre("D:D.EntireColumn.AutoFit", "E:E.EntireColumn.AutoFit",
                          "G:G.EntireColumn.AutoFit", "C:C.EntireColumn.AutoFit"));
  // C holds texts and is fitted; the empty columns keep the standard width.
  EXPECT_TRUE(Sheet().ColumnWidth(3).has_value());
  EXPECT_FALSE(Sheet().ColumnWidth(4).has_value());
  EXPECT_FALSE(Sheet().ColumnWidth(1).has_value());
}

// The fill finds the new workbook by its window caption, and the log then shows it selecting
// Sheet1.
TEST_F(ClsOstravinTest, TheNewWorkbookIsFoundByItsWindowsCaption) {
  Grid(1, 1);
  Fill();
  EXPECT_THAT(spreadsheets_.Last().Log(), ::testing::Contains("Sheets(Sheet1).Select"));
}

// A grid size past a sheet limit, and the error number the fill must pass on.
struct FailureCase {
  std::string name;
  int32_t rows;
  int32_t cols;
  int32_t number;
};

class ClsOstravinFailureTest : public ClsOstravinTest,
                               public ::testing::WithParamInterface<FailureCase> {};

// The error reaches the caller, the workbook is not shown, and the pointer
// is the default again.
TEST_P(ClsOstravinFailureTest, TheErrorReachesTheCallerWithThePointerPutBack) {
  const FailureCase& c = GetParam();
  // This grid has no fixed rows and no texts, so only its size can cause the failure.
  grid_ = engine::MemoryFlexGrid(c.rows, c.cols, 0);
  try {
    Fill();
    FAIL() << "no error";
  } catch (const host::Error& error) {
    EXPECT_EQ(error.Number(), c.number);
  }
  // Even when the fill fails, the workbook stays hidden and the pointer goes 4 then 0.
  EXPECT_FALSE(spreadsheets_.Last().Visible());
  EXPECT_THAT(screen_.History(), ElementsAre(4, 0));
}

// 703 columns is one past ZZ, since ZZ is index 701. 32768 rows is one past row 32767.
INSTANTIATE_TEST_SUITE_P(Cases, ClsOstravinFailureTest,
                         ::testing::Values(FailureCase{"PastColumnZZ", 1, 703, 1004},
                                           FailureCase{"PastRow32767", 32768, 1, 6}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ClsOstravinTest, ThirtyTwoThousandSevenHundredSixtySevenRowsStillFit) {
  // The boundary case: row index 32766 is the last that fits and lands in A32767.
  grid_ = engine::MemoryFlexGrid(32767, 1, 0);
  grid_.setTextMatrix(32766, 0, "last");
  Fill();
  EXPECT_EQ(Cell("A32767").text, "last");
  EXPECT_EQ(Sheet().LastRow(), 32767);
}

TEST_F(ClsOstravinTest, NoGridAndNoSpreadsheetAreErrors) {
  ClsOstravin fill(spreadsheets_.Factory(), screen_);
  // A null grid throws, and the pointer is still back at 0 afterwards.
  EXPECT_THROW(fill.UpdateGridToExcel(nullptr), host::Error);
  EXPECT_EQ(screen_.MousePointer(), 0);

  // The same object then meets a spreadsheet that cannot start. Error 429 comes back, and the
  // pointer is again left at 0.
  spreadsheets_.setUnavailable(true);
  try {
    fill.UpdateGridToExcel(&grid_);
    FAIL() << "no error";
  } catch (const host::Error& error) {
    EXPECT_EQ(error.Number(), 429);
  }
  EXPECT_EQ(screen_.MousePointer(), 0);
}

}  // namespace
}  // namespace gridkit::sheet
