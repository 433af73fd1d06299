// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/grid_from_table.h"

#include <algorithm>

#include "gridkit/apps/common/input_limits.h"

namespace gridkit::apps {

engine::MemoryFlexGrid GridFromTable(std::vector<std::vector<std::string>> records,
                                     const std::string& source) {
  // The widest record sets the column count, and the cells past the end of a shorter record keep
  // the text the grid was made with. For {{"A","B"},{"x"}} the grid is 2 by 2, and cell (1, 1) is
  // left as made.
  size_t cols = 0;
  for (const auto& record : records)
    cols = std::max(cols, record.size());
  const auto rows = static_cast<int32_t>(records.size());
  CheckGridCells(rows, static_cast<int64_t>(cols), source);
  engine::MemoryFlexGrid grid(rows, static_cast<int32_t>(cols), rows > 0 ? 1 : 0);
  for (int32_t r = 0; r < rows; ++r) {
    auto& record = records[static_cast<size_t>(r)];
    for (size_t c = 0; c < record.size(); ++c) {
      // The records are taken by value, so their texts can be moved into the cells without a copy.
      grid.CellAt(r, static_cast<int32_t>(c)).text = std::move(record[c]);
    }
  }
  return grid;
}

}  // namespace gridkit::apps
