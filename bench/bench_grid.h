// SPDX-License-Identifier: MIT
#pragma once
// The benchmarks' large grid: 100,000 data rows of ten columns under one
// fixed row, in four kinds of column (whole numbers, two-decimal amounts,
// day-first dates, text), every fiftieth row bold in its first cell.

#include <cstddef>
#include <cstdint>
#include <string>

#include <xlsxwriter.h>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/grid/memory_list_view.h"
#include "gridkit/host/regional/date_serial.h"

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

// libxlsxwriter writing the grid's typed cells straight to path in its
// constant-memory mode, as the export types them: a bold header row of
// "Column N" captions, then rows 1 to lastRow of textOf(row, col).
template <class TextOf>
void WriteDirectly(const std::string& path, int32_t lastRow, const TextOf& textOf) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  lxw_format* whole = workbook_add_format(book);
  format_set_num_format(whole, "#,##0");
  lxw_format* amount = workbook_add_format(book);
  format_set_num_format(amount, "#,##0.00");
  lxw_format* date = workbook_add_format(book);
  format_set_num_format(date, "d-MM-yyyy");
  for (int32_t c = 0; c < kCols; ++c) {
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c),
                           ("Column " + std::to_string(c + 1)).c_str(), bold);
  }
  for (int32_t r = 1; r <= lastRow; ++r) {
    for (int32_t c = 0; c < kCols; ++c) {
      const std::string text = textOf(r, c);
      const auto row = static_cast<lxw_row_t>(r);
      const auto col = static_cast<lxw_col_t>(c);
      switch (KindOf(c)) {
        case Kind::Whole:
          worksheet_write_number(sheet, row, col, std::stod(text), whole);
          break;
        case Kind::Amount:
          worksheet_write_number(sheet, row, col, std::stod(text), amount);
          break;
        case Kind::Date: {
          const int day = 1 + r % 28, month = 1 + (r / 28) % 12, year = 2000 + r % 25;
          worksheet_write_number(sheet, row, col, host::DateSerial(year, month, day), date);
          break;
        }
        case Kind::Text:
          worksheet_write_string(sheet, row, col, text.c_str(), nullptr);
          break;
      }
    }
  }
  workbook_close(book);
}

// A field of /proc/self/status ("VmRSS:", "VmHWM:") in KiB.
long StatusKiB(const char* field);
// Lets VmHWM start again from the resident size.
void ResetPeakMemory();

// FlexGridToExcel of grid into the in-process spreadsheet under the headings
// "Benchmark" and head2; a box shown is an error.
void ExportToModel(host::FlexGrid& grid, const std::string& head2);

}  // namespace gridkit::bench
