// SPDX-License-Identifier: MIT
#include "gridkit/engine/grid/memory_data_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/host/error.h"

namespace gridkit::host {
namespace {

// Ten records "r<i>c<j>" in two columns, four rows in view.
class MemoryDataGridTest : public ::testing::Test {
 protected:
  // Cell texts carry the record index i, so the text read at a view row shows which record that
  // row maps to; a count of zero gives an empty list.
  static std::vector<std::vector<std::string>> Records(int count) {
    std::vector<std::vector<std::string>> records;
    for (int i = 0; i < count; ++i) {
      records.push_back({"r" + std::to_string(i) + "c0", "r" + std::to_string(i) + "c1"});
    }
    return records;
  }

  // Each column is given as caption, width and alignment, in the order DescribesItsColumns reads
  // them back with Caption, Width and Alignment.
  engine::MemoryDataGrid grid_{{{"Code", 1200, 0}, {"Name", 2400, 2}}, Records(10), 4};
};

TEST_F(MemoryDataGridTest, DescribesItsColumns) {
  ASSERT_EQ(grid_.Columns().Count(), 2);
  EXPECT_EQ(grid_.Columns().Item(1).Caption(), "Name");
  EXPECT_EQ(grid_.Columns().Item(1).Width(), 2400);
  EXPECT_EQ(grid_.Columns().Item(1).Alignment(), 2);
  EXPECT_THROW(grid_.Columns().Item(2), Error);
  EXPECT_EQ(grid_.ApproxCount(), 10);
  EXPECT_TRUE(grid_.ColumnHeaders());
}

// Scroll's second argument is a row delta, and the first row in view is clamped to 0 through
// records minus rows in view, here 10 − 4 = 6. So 3 + 4 = 7 stops at 6, a further 4 stays at 6,
// and −10 stops at 0.
TEST_F(MemoryDataGridTest, ScrollStopsOnceTheLastRecordsAreInView) {
  grid_.Scroll(0, 3);
  EXPECT_EQ(grid_.FirstInView(), 3);
  grid_.Scroll(0, 4);
  EXPECT_EQ(grid_.FirstInView(), 6);
  EXPECT_EQ(grid_.VisibleRows(), 4);
  grid_.Scroll(0, 4);
  EXPECT_EQ(grid_.FirstInView(), 6);
  grid_.Scroll(0, -grid_.ApproxCount());
  EXPECT_EQ(grid_.FirstInView(), 0);
}

// Row counts from the top of the view, not from the first record: after scrolling 5, row 2 is
// record 7. setRow is bounded by the 4 rows in view (0 to 3), and setCol by the 2 columns.
TEST_F(MemoryDataGridTest, RowAddressesTheView) {
  grid_.Scroll(0, 5);
  grid_.setRow(2);
  grid_.setCol(1);
  EXPECT_EQ(grid_.Text(), "r7c1");
  grid_.setCol(0);
  EXPECT_EQ(grid_.Text(), "r7c0");
  EXPECT_THROW(grid_.setRow(4), Error);  // past the rows in view
  EXPECT_THROW(grid_.setCol(2), Error);
}

// VisibleRows is the smaller of the record count and the rows in view, here 2. The scroll limit is
// then 2 − 2 = 0, so Scroll(0, 1) stays at 0; with no records every row is out of range.
TEST(DataGridFewRecordsTest, FewerRecordsThanRowsInView) {
  engine::MemoryDataGrid grid({{"Code"}}, {{"a"}, {"b"}}, 4);
  EXPECT_EQ(grid.VisibleRows(), 2);
  grid.Scroll(0, 1);
  EXPECT_EQ(grid.FirstInView(), 0);
  grid.setRow(1);
  EXPECT_EQ(grid.Text(), "b");

  engine::MemoryDataGrid empty({{"Code"}}, {}, 4);
  EXPECT_EQ(empty.ApproxCount(), 0);
  EXPECT_EQ(empty.VisibleRows(), 0);
  EXPECT_THROW(empty.setRow(0), Error);
  EXPECT_THROW(empty.Text(), Error);  // no record, no current cell
}

}  // namespace
}  // namespace gridkit::host
