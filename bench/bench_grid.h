// SPDX-License-Identifier: MIT
#pragma once
// The benchmarks' large grid: 100,000 data rows of ten columns under one
// fixed row, in four kinds of column (whole numbers, two-decimal amounts,
// day-first dates, text), every fiftieth row bold in its first cell.

#include <cstddef>
#include <cstdint>
#include <string>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/grid/memory_list_view.h"

namespace gridkit::bench {

constexpr int32_t kRows = 100000;
constexpr int32_t kCols = 10;

enum class Kind { Whole, Amount, Date, Text };
Kind KindOf(int32_t col);
std::string CellText(int32_t row, int32_t col);

struct BenchGrid {
  engine::MemoryFlexGrid grid{kRows + 1, kCols, 1};
  size_t textBytes = 0;
  BenchGrid();
};

// Made once per run.
BenchGrid& Grid();

// The same cells as a data grid, its fixed row the captions and its data rows
// the records, seen through a window of 25 rows (a data grid has no cell
// look).
constexpr int32_t kWindowRows = 25;
engine::MemoryDataGrid& Records();
// The same cells as a list view: the fixed row the column headers, each data
// row an item, its first cell the item's text and the others its sub-items.
engine::MemoryListView& Items();

// FlexGridToExcel of grid into the in-process spreadsheet under the headings
// "Benchmark" and head2; a box shown is an error.
void ExportToModel(host::FlexGrid& grid, const std::string& head2);

}  // namespace gridkit::bench
