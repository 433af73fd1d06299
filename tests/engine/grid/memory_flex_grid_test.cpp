// SPDX-License-Identifier: MIT
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "support/error_of.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gridkit/host/error.h"

namespace gridkit::host {
namespace {

using gridkit::test_support::ErrorOf;

using ::testing::ElementsAre;

class MemoryFlexGridTest : public ::testing::Test {
 protected:
  // Fills every cell, the fixed row included, with "r,c", so a test can see where each text ends
  // up after a resize or a clear.
  MemoryFlexGridTest() {
    for (int32_t r = 0; r < grid_.Rows(); ++r) {
      for (int32_t c = 0; c < grid_.Cols(); ++c) {
        grid_.setTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
      }
    }
  }

  // Four rows, three columns, one fixed row, as StartsWithTheDefaults reads back.
  engine::MemoryFlexGrid grid_{4, 3, 1};
};

TEST_F(MemoryFlexGridTest, StartsWithTheDefaults) {
  EXPECT_EQ(grid_.Rows(), 4);
  EXPECT_EQ(grid_.Cols(), 3);
  EXPECT_EQ(grid_.FixedRows(), 1);
  EXPECT_EQ(grid_.ColWidth(2), engine::MemoryFlexGrid::kDefaultColWidth);
  EXPECT_EQ(grid_.ColAlignment(2), 9);
  EXPECT_FALSE(grid_.MergeRow(3));
  EXPECT_FALSE(grid_.MergeCol(0));
  EXPECT_EQ(grid_.ForeColor(), 0x80000008u);
  EXPECT_EQ(grid_.Font().Name, "Arial");
}

TEST_F(MemoryFlexGridTest, TheCurrentCellGivesItsTextAndLook) {
  // CellAt returns a reference into the grid, so the fields set here are what the Cell* getters
  // report once Row and Col point at (2, 1).
  engine::FlexCell& cell = grid_.CellAt(2, 1);
  cell.bold = true;
  cell.italic = true;
  cell.foreColor = 0x0000FF;
  cell.backColor = 0x00FFFF;

  grid_.setRow(2);
  grid_.setCol(1);
  EXPECT_EQ(grid_.Text(), "2,1");
  EXPECT_TRUE(grid_.CellFontBold());
  EXPECT_TRUE(grid_.CellFontItalic());
  EXPECT_EQ(grid_.CellForeColor(), 0x0000FFu);
  EXPECT_EQ(grid_.CellBackColor(), 0x00FFFFu);

  // TextMatrix reads any cell and leaves the current cell alone.
  EXPECT_EQ(grid_.TextMatrix(3, 0), "3,0");
  EXPECT_EQ(grid_.Row(), 2);
  EXPECT_EQ(grid_.Col(), 1);

  // Cell (2, 0) was never styled, so it reads not bold with fore color 0. setCellAlignment writes
  // to the current cell, which CellAt(2, 0) then shows.
  grid_.setCol(0);
  EXPECT_FALSE(grid_.CellFontBold());
  EXPECT_EQ(grid_.CellForeColor(), 0u);
  grid_.setCellAlignment(1);
  EXPECT_EQ(grid_.CellAt(2, 0).alignment, 1);
}

// RowColChange is raised on every setRow and setCol, even when the value does not change (the
// second setRow(3)). It is raised after the move, since the handler already reads the new Row and
// Col.
TEST_F(MemoryFlexGridTest, SettingRowOrColRaisesRowColChange) {
  std::vector<std::pair<int32_t, int32_t>> seen;
  grid_.events.RowColChange = [&] { seen.emplace_back(grid_.Row(), grid_.Col()); };
  grid_.setRow(1);
  grid_.setRow(3);
  grid_.setRow(3);
  grid_.setCol(2);
  EXPECT_THAT(seen,
              ElementsAre(std::pair{1, 0}, std::pair{3, 0}, std::pair{3, 0}, std::pair{3, 2}));
}

// setColWidth clamps the width it is given: a negative width becomes 0, and anything above
// kWidestColWidth, such as 2,000,000,000, becomes kWidestColWidth.
TEST_F(MemoryFlexGridTest, WidthsAreTakenWithinWhatAToolkitCanShow) {
  for (const auto& [given, taken] :
       std::vector<std::pair<int32_t, int32_t>>{{-500, 0},
                                                {0, 0},
                                                {250, 250},
                                                {kWidestColWidth, kWidestColWidth},
                                                {2'000'000'000, kWidestColWidth}}) {
    grid_.setColWidth(1, given);
    EXPECT_EQ(grid_.ColWidth(1), taken) << given;
  }
}

// Growing Rows or Cols keeps each text at its row and column, and the new cells start as "".
TEST_F(MemoryFlexGridTest, AddingARowKeepsTheTexts) {
  grid_.setRows(5);
  ASSERT_EQ(grid_.Rows(), 5);
  EXPECT_EQ(grid_.TextMatrix(3, 2), "3,2");
  EXPECT_EQ(grid_.TextMatrix(4, 2), "");
  grid_.setTextMatrix(4, 2, "new");
  grid_.setCols(4);
  EXPECT_EQ(grid_.TextMatrix(4, 2), "new");
  EXPECT_EQ(grid_.TextMatrix(0, 0), "0,0");
  EXPECT_EQ(grid_.TextMatrix(1, 3), "");
}

// Clear empties every text, the fixed row's included, and leaves the counts at 4 by 3.
TEST_F(MemoryFlexGridTest, ClearEmptiesTextsAndKeepsCounts) {
  grid_.Clear();
  EXPECT_EQ(grid_.Rows(), 4);
  EXPECT_EQ(grid_.Cols(), 3);
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t c = 0; c < 3; ++c)
      EXPECT_EQ(grid_.TextMatrix(r, c), "") << r << "," << c;
  }
}

// Indices start at 0 and stop before the count, so with 4 rows, 4 and −1 both raise. Rows of 0,
// and FixedRows of 5 with only 4 rows, must raise kInvalidPropertyValue in particular; for the
// other calls any nonzero error number passes.
TEST_F(MemoryFlexGridTest, OutOfRangeCellsRaise) {
  EXPECT_NE(ErrorOf([&] { grid_.setRow(4); }), 0);
  EXPECT_NE(ErrorOf([&] { grid_.setRow(-1); }), 0);
  EXPECT_NE(ErrorOf([&] { grid_.setCol(3); }), 0);
  EXPECT_NE(ErrorOf([&] { grid_.TextMatrix(0, 3); }), 0);
  EXPECT_NE(ErrorOf([&] { grid_.setTextMatrix(4, 0, "x"); }), 0);
  EXPECT_NE(ErrorOf([&] { grid_.ColWidth(-1); }), 0);
  EXPECT_NE(ErrorOf([&] { grid_.MergeRow(4); }), 0);
  EXPECT_NE(ErrorOf([&] { grid_.setTopRow(4); }), 0);
  EXPECT_EQ(ErrorOf([&] { grid_.setRows(0); }), err::kInvalidPropertyValue);
  EXPECT_EQ(ErrorOf([&] { grid_.setFixedRows(5); }), err::kInvalidPropertyValue);
  // A failed move leaves the current cell where it was.
  grid_.setRow(2);
  EXPECT_NE(ErrorOf([&] { grid_.setRow(9); }), 0);
  EXPECT_EQ(grid_.Row(), 2);
}

// Only TopRow changes made after setKeepTopRowHistory(true) are recorded, so the move to row 1 is
// not in the list.
TEST_F(MemoryFlexGridTest, KeepsTheTopRowHistoryWhenAsked) {
  grid_.setTopRow(1);
  grid_.setKeepTopRowHistory(true);
  grid_.setTopRow(2);
  grid_.setTopRow(3);
  EXPECT_EQ(grid_.TopRow(), 3);
  EXPECT_THAT(grid_.TopRowHistory(), ElementsAre(2, 3));
}

}  // namespace
}  // namespace gridkit::host
