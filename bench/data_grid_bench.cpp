// DataGridToExcel of 100,000 records through a window of 25 rows, beside
// FlexGridToExcel of the same cells (BM_FlexGridSameCells, the target's
// yardstick: within 1.3 times).

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "bench_grid.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/message/message_box_model.h"
#include "gridkit/host/spreadsheet/model/spreadsheet_model_factory.h"

namespace {

using namespace gridkit;
using namespace gridkit::bench;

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
