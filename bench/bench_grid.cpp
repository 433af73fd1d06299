// SPDX-License-Identifier: MIT
#include "bench_grid.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/testing/scripted_message_box.h"

namespace gridkit::bench {

// Kinds cycle by column index mod 4, so with ten columns, columns 0, 4 and 8 are whole numbers, 1,
// 5 and 9 are amounts, 2 and 6 are dates, and 3 and 7 are text.
Kind KindOf(int32_t col) {
  return static_cast<Kind>(col % 4);
}

// Each text depends only on row and column. Row 1 gives "7919" in column 0, "32.01" in column 1
// and "2/1/2001" in column 2, and Text leaves the switch to give "Item 1-3".
std::string CellText(int32_t row, int32_t col) {
  switch (KindOf(col)) {
    case Kind::Whole:
      return std::to_string((row * 7919 + col) % 100000);
    case Kind::Amount: {
      char text[32];
      std::snprintf(text, sizeof text, "%d.%02d", (row * 31 + col) % 10000, row % 100);
      return text;
    }
    case Kind::Date:
      return std::to_string(1 + row % 28) + "/" + std::to_string(1 + (row / 28) % 12) + "/" +
             std::to_string(2000 + row % 25);
    case Kind::Text:
      break;
  }
  return "Item " + std::to_string(row) + "-" + std::to_string(col);
}

// Row 0 takes the captions, and textBytes counts only the data rows' texts. Bold marks column 0 of
// rows 1, 51, 101 and so on.
BenchGrid::BenchGrid() {
  for (int32_t c = 0; c < kCols; ++c) {
    grid.setTextMatrix(0, c, "Column " + std::to_string(c + 1));
    for (int32_t r = 1; r <= kRows; ++r) {
      std::string text = CellText(r, c);
      textBytes += text.size();
      grid.setTextMatrix(r, c, text);
    }
  }
  for (int32_t r = 1; r <= kRows; r += 50)
    grid.CellAt(r, 0).bold = true;
}

BenchGrid& Grid() {
  static BenchGrid grid;
  return grid;
}

// The lambda runs once, on the first call. Grid row r becomes record r - 1 because the caption row
// goes into the columns, not the records.
engine::MemoryDataGrid& Records() {
  static engine::MemoryDataGrid records = [] {
    std::vector<engine::DataGridColumnInfo> columns;
    for (int32_t c = 0; c < kCols; ++c)
      columns.push_back({Grid().grid.TextMatrix(0, c), 1440, 0});
    std::vector<std::vector<std::string>> rows(static_cast<size_t>(kRows));
    for (int32_t r = 1; r <= kRows; ++r) {
      auto& record = rows[static_cast<size_t>(r - 1)];
      for (int32_t c = 0; c < kCols; ++c)
        record.push_back(Grid().grid.TextMatrix(r, c));
    }
    return engine::MemoryDataGrid(std::move(columns), std::move(rows), kWindowRows);
  }();
  return records;
}

engine::MemoryListView& Items() {
  // Filled in place: its items refer to it.
  static engine::MemoryListView items;
  // Because of the empty check, later calls return the filled list without adding its items again.
  if (items.ListItems().Count() == 0) {
    for (int32_t c = 0; c < kCols; ++c)
      items.AddColumn(Grid().grid.TextMatrix(0, c));
    for (int32_t r = 1; r <= kRows; ++r) {
      engine::MemoryListItem& item = items.AddItem(Grid().grid.TextMatrix(r, 0));
      for (int32_t c = 1; c < kCols; ++c)
        item.AddSubItem(Grid().grid.TextMatrix(r, c));
    }
  }
  return items;
}

long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // rfind at position 0 tests for a prefix, and stol skips the spaces after the field and stops
    // before " kB". A missing field or an unreadable file yields 0.
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return 0;
}

void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void ExportToModel(host::FlexGrid& grid, const std::string& head2) {
  engine::InProcessSpreadsheets factory;
  host::ScriptedMessageBox boxes;
  sheet::ExcelPosting posting(factory.Factory(), boxes);
  posting.setArgFG(&grid);
  posting.FlexGridToExcel("Benchmark", head2);
  // Any message box shown becomes an exception carrying the first box's text, and reading
  // BookCount keeps the export's work from being optimized away.
  if (!boxes.Shown().empty()) throw std::runtime_error(boxes.Shown().front().text);
  benchmark::DoNotOptimize(factory.Last().BookCount());
}

}  // namespace gridkit::bench
