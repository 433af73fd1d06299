// SPDX-License-Identifier: MIT
// FlexGridToExcel of the same 100,000 x 10 grid lent two ways in one run:
// the in-memory grid, and a QTableWidget filled from it and lent through its
// adapter. The walk moves the current cell once per cell; the adapter keeps
// the view out of it (no repaint or scroll per cell), so the two stay close.

#include <benchmark/benchmark.h>

#include <QTableWidget>
#include <memory>
#include <stdexcept>

#include "bench_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/qtwidgets/table_widget_fill.h"

namespace {

using namespace gridkit;

void BM_ExportFromFlexGridModel(benchmark::State& state) {
  engine::MemoryFlexGrid& grid = bench::Grid().grid;
  for (auto _ : state)
    bench::ExportToModel(grid, "100,000 rows");
  state.counters["cells"] = static_cast<double>(bench::kRows) * bench::kCols;
}

struct LentTable {
  QTableWidget table;
  std::unique_ptr<qtwidgets::TableWidgetFlexGrid> grid;
  LentTable() { grid = qtwidgets::ShowInTableWidget(bench::Grid().grid, table); }
};

void BM_ExportFromQTableWidget(benchmark::State& state) {
  static LentTable lent;
  for (auto _ : state)
    bench::ExportToModel(*lent.grid, "100,000 rows");
  state.counters["cells"] = static_cast<double>(bench::kRows) * bench::kCols;
}

}  // namespace

BENCHMARK(BM_ExportFromFlexGridModel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportFromQTableWidget)->Unit(benchmark::kMillisecond)->Iterations(3);
