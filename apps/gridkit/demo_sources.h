// SPDX-License-Identifier: MIT
#pragma once
// The demo's sample grid as the other two sources: a list view (its last
// fixed row the headers, its other rows the items, bold where the grid's
// first cell is) and a data grid (the rows that are neither group headings
// nor totals as records, the last row as the totals).

#include <memory>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/grid/memory_list_view.h"
#include "gridkit/print/report_options.h"

namespace gridkit::cli {

std::unique_ptr<engine::MemoryListView> SampleAsListView(const engine::MemoryFlexGrid& grid);

struct SampleDataGrid {
  engine::MemoryDataGrid grid;
  print::StrTotalArray totals;
};
SampleDataGrid SampleAsDataGrid(const engine::MemoryFlexGrid& grid);

}  // namespace gridkit::cli
