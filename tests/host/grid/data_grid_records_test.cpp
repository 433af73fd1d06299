// SPDX-License-Identifier: MIT
// The walk through a data grid's visible window: every record once, in
// order, whether the grid stops scrolling at its last page or not, and one at
// a time when it reports no rows in view.

#include "gridkit/host/grid/data_grid_records.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gridkit/engine/grid/memory_data_grid.h"

namespace gridkit::host {
namespace {

struct WalkCase {
  std::string name;
  int32_t records;
  int32_t visibleRows;
  bool clamps;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.name;
}

class DataGridRecordsTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(DataGridRecordsTest, EveryRecordOnceInOrder) {
  const WalkCase& c = GetParam();
  std::vector<std::vector<std::string>> records;
  for (int32_t i = 0; i < c.records; ++i)
    records.push_back({"record " + std::to_string(i)});
  engine::MemoryDataGrid grid({{"Name", 1440, 0}}, records, c.visibleRows);
  grid.setClampsScroll(c.clamps);
  grid.Scroll(0, c.records / 2);  // the walk starts wherever the user left the view

  std::vector<std::string> read;
  ForEachDataGridRecord(grid, [&](int16_t position, int32_t record) {
    grid.setRow(position);
    grid.setCol(0);
    read.push_back(grid.Text());
    EXPECT_EQ(read.back(), "record " + std::to_string(record));
  });

  std::vector<std::string> expected;
  for (const auto& record : records)
    expected.push_back(record[0]);
  EXPECT_EQ(read, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataGridRecordsTest,
    ::testing::Values(WalkCase{"NoRecords", 0, 20, true},
                      WalkCase{"FewerThanTheWindow", 3, 20, true},
                      WalkCase{"ExactlyTheWindow", 4, 4, true},
                      WalkCase{"TenInAWindowOfFourClamping", 10, 4, true},
                      WalkCase{"TenInAWindowOfFourNotClamping", 10, 4, false},
                      WalkCase{"TwoHundredFiftyInTwenty", 250, 20, true},
                      WalkCase{"TwoHundredFiftyInTwentyNotClamping", 250, 20, false},
                      WalkCase{"AWindowOfOne", 5, 1, true}, WalkCase{"NoRowsInView", 5, 0, true},
                      WalkCase{"NoRowsInViewNotClamping", 5, 0, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gridkit::host
