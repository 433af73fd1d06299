// DataGridToExcel of 100,000 records through a window of 25 rows, beside
// FlexGridToExcel of the same cells (BM_FlexGridSameCells, the target's
// yardstick: within 1.3 times).

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "bench_grid.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/grid/data_grid_model.h"
#include "gridkit/host/message/message_box_model.h"
#include "gridkit/host/spreadsheet/model/spreadsheet_model_factory.h"

namespace {

using namespace gridkit;
using namespace gridkit::bench;

constexpr int32_t kWindowRows = 25;

// The bench grid's cells as a data grid: its fixed row the captions, its
// data rows the records, every fiftieth row's first cell not bold (a data
// grid has no cell look).
host::DataGridModel& Records() {
  static host::DataGridModel grid = [] {
    std::vector<host::DataGridColumnInfo> columns;
    for (int32_t c = 0; c < kCols; ++c)
      columns.push_back({Grid().grid.TextMatrix(0, c), 1440, 0});
    std::vector<std::vector<std::string>> records(static_cast<size_t>(kRows));
    for (int32_t r = 1; r <= kRows; ++r) {
      auto& record = records[static_cast<size_t>(r - 1)];
      for (int32_t c = 0; c < kCols; ++c)
        record.push_back(Grid().grid.TextMatrix(r, c));
    }
    return host::DataGridModel(std::move(columns), std::move(records), kWindowRows);
  }();
  return grid;
}

template <class Run>
void Export(benchmark::State& state, Run run) {
  for (auto _ : state) {
    host::SpreadsheetModelFactory factory;
    host::MessageBoxModel boxes;
    sheet::ExcelPosting posting(factory.Factory(), boxes);
    run(posting);
    if (!boxes.Shown().empty()) throw std::runtime_error(boxes.Shown().front().text);
    benchmark::DoNotOptimize(factory.Started().back()->Book(1).Sheet(1).LastRow());
  }
  state.counters["cells"] = static_cast<double>(kRows + 1) * kCols;
}

void BM_DataGridToExcel(benchmark::State& state) {
  Records();
  Export(state, [](sheet::ExcelPosting& posting) {
    posting.setArgDG(&Records());
    posting.DataGridToExcel("Benchmark", "100,000 records");
  });
}

void BM_FlexGridSameCells(benchmark::State& state) {
  Grid();
  Export(state, [](sheet::ExcelPosting& posting) {
    posting.setArgFG(&Grid().grid);
    posting.FlexGridToExcel("Benchmark", "100,000 records");
  });
}

BENCHMARK(BM_FlexGridSameCells)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DataGridToExcel)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
