// SPDX-License-Identifier: MIT
// A 10,000-item list view and a 10,000-record data grid (a window of 40
// rows) printed as reports on the built-in PDF printer, beside the
// flexible-grid report of the same cells (the target: each within 1.2
// times it).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gridkit/brisolet/caldrino.h"
#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/grid/memory_list_view.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/testing/fixed_width_host_form.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/qt/qt_printers.h"

namespace {

using namespace gridkit;

constexpr int32_t kItems = 10000;
constexpr int32_t kCols = 8;
constexpr int32_t kWindow = 40;
constexpr int32_t kWidth = 1300;

// Columns cycle in fours: col % 4 == 2 gives an amount, col % 4 == 1 a customer name, and the rest
// a code. For example, row 5, col 2 gives (155 + 2) % 100000 = 157 and 5 % 100 = 5, so "157.05";
// row 5, col 0 gives "100005".
std::string Text(int32_t row, int32_t col) {
  if (col % 4 == 2) {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%d.%02d", (row * 31 + col) % 100000, row % 100);
    return amount;
  }
  return col % 4 == 1 ? "Customer " + std::to_string(row % 997) : std::to_string(100000 + row);
}

// Captions are 1-based, so col 0 is captioned "Column 1".
std::string Caption(int32_t col) {
  return "Column " + std::to_string(col + 1);
}

// The same cells as the three sources.
struct Sources {
  // Row 0 holds the captions, so the grid needs kItems + 1 rows for body rows 1 to kItems, the
  // same rows the list view and data grid get.
  engine::MemoryFlexGrid flex{kItems + 1, kCols, 1};
  engine::MemoryListView list;
  std::unique_ptr<engine::MemoryDataGrid> data;

  Sources() {
    std::vector<engine::DataGridColumnInfo> columns;
    // Record r - 1 holds body row r, so the data grid has kItems records and no caption row.
    std::vector<std::vector<std::string>> records(static_cast<size_t>(kItems));
    for (int32_t c = 0; c < kCols; ++c) {
      // Only the amount columns are right-aligned. The list view and data grid take this flag as
      // it stands, while the flex grid takes alignment 7 for them and 1 for the others.
      const int16_t right = c % 4 == 2 ? 1 : 0;
      flex.setColWidth(c, kWidth);
      flex.setColAlignment(c, right ? 7 : 1);
      flex.setTextMatrix(0, c, Caption(c));
      list.AddColumn(Caption(c), kWidth, right);
      columns.push_back({Caption(c), kWidth, right});
    }
    for (int32_t r = 1; r <= kItems; ++r) {
      // The item is made from column 0's text, and sub-items are added only for columns 1 onward,
      // so column 0 is not repeated.
      engine::MemoryListItem& item = list.AddItem(Text(r, 0));
      for (int32_t c = 0; c < kCols; ++c) {
        const std::string text = Text(r, c);
        flex.setTextMatrix(r, c, text);
        if (c > 0) item.AddSubItem(text);
        records[static_cast<size_t>(r - 1)].push_back(text);
      }
    }
    // The columns and records are moved in, so the data grid must be built after both loops have
    // filled them. kWindow gives it the 40-row window.
    data =
        std::make_unique<engine::MemoryDataGrid>(std::move(columns), std::move(records), kWindow);
  }
};

// The sources are built on the first call and shared by all three benchmarks.
Sources& TheSources() {
  static Sources sources;
  return sources;
}

// Each iteration prints one report and throws if the print returns a non-empty message, which
// stops the run. All iterations write the same PDF path, which is removed after the loop.
template <class Print>
void Report(benchmark::State& state, Print print) {
  // Building the sources here keeps their cost out of the timed loop.
  TheSources();
  const std::string path =
      (std::filesystem::temp_directory_path() / "gridkit-bench-items.pdf").string();
  for (auto _ : state) {
    // The printers, message box, clock and form are made fresh each iteration, so every report
    // starts from the same state. The clock is fixed, so the output does not depend on when the
    // run happens.
    qt::QtPrinters printers;
    printers.SetPdfOutput(path);
    host::ScriptedMessageBox messages;
    // Any question the report asks is answered No.
    messages.Answer(host::MsgResult::No);
    host::FixedClock clock(46000.5);
    host::FixedWidthHostForm form(165);
    print::Caldrino caldrino(printers, messages, clock);
    caldrino.setActFrm(&form);
    const std::string result = print(caldrino);
    if (!result.empty()) throw std::runtime_error(result);
  }
  std::filesystem::remove(path);
}

void BM_FlexGridReportSameCells(benchmark::State& state) {
  // Every report draws lines between columns, so the three sources do the same drawing work and
  // their times can be compared.
  Report(state, [](print::Caldrino& caldrino) {
    caldrino.setFgrid(&TheSources().flex);
    print::ReportOptions options;
    options.LineBetnCol = true;
    return caldrino.PrintFromFlexGrid(qt::kBuiltInPdfPrinterName, options);
  });
}

void BM_ListViewReport(benchmark::State& state) {
  Report(state, [](print::Caldrino& caldrino) {
    caldrino.setListV(&TheSources().list);
    print::ReportOptions options;
    options.LineBetnCol = true;
    return caldrino.PrintFromListView(qt::kBuiltInPdfPrinterName, options);
  });
}

void BM_DataGridReport(benchmark::State& state) {
  Report(state, [](print::Caldrino& caldrino) {
    caldrino.setDGrid(TheSources().data.get());
    print::DataGridReportOptions options;
    options.LineBetnCol = true;
    // The second argument passes one empty string per column.
    return caldrino.PrintFromDataGrid(qt::kBuiltInPdfPrinterName,
                                      {0, std::vector<std::string>(kCols, "")}, options);
  });
}

// Each report is printed three times per benchmark.
BENCHMARK(BM_FlexGridReportSameCells)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListViewReport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DataGridReport)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
