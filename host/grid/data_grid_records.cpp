// SPDX-License-Identifier: MIT
#include "gridkit/host/grid/data_grid_records.h"

#include <algorithm>
#include <limits>

#include "gridkit/host/grid/grid_errors.h"

namespace gridkit::host {

void ForEachDataGridRecord(DataGrid& grid,
                           const std::function<void(int16_t position, int32_t record)>& visit) {
  const int32_t count = grid.ApproxCount();
  grid.Scroll(0, -count);
  int32_t top = 0;      // the record at view position 0
  int32_t written = 0;  // records visited so far
  while (written < count) {
    const int32_t visible = grid.VisibleRows();
    // With no rows reported in view, the record at the top is still there.
    const int32_t inView = std::max(visible, 1);
    while (written < count && written - top < inView) {
      const int32_t position = written - top;
      if (position < 0 || position > std::numeric_limits<int16_t>::max()) {
        throw InvalidRowNumber();
      }
      visit(static_cast<int16_t>(position), written);
      ++written;
    }
    if (written == count) break;

    const int32_t step = std::min(inView, count - written);
    grid.Scroll(0, step);
    const int32_t after = grid.VisibleRows();
    // A grid that stops scrolling leaves its last records filling the view.
    top = after > 0 ? std::min(top + step, count - after) : top + step;
  }
}

}  // namespace gridkit::host
