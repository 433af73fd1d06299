// SPDX-License-Identifier: MIT
// FlexGridToExcel of a large grid into the spreadsheet model, the save of
// that model to .xlsx, and libxlsxwriter writing the same typed cells
// directly in its constant-memory mode, for comparison.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/xlsx/xlsx_save.h"

namespace {

using namespace gridkit;
using namespace gridkit::bench;

std::string OutPath(const char* name) {
  return "/tmp/gridkit-bench-" + std::to_string(getpid()) + "-" + name + ".xlsx";
}

std::shared_ptr<engine::InProcessApplication> Export(engine::InProcessSpreadsheets& factory) {
  host::ScriptedMessageBox boxes;
  sheet::ExcelPosting posting(factory.Factory(), boxes);
  posting.setArgFG(&Grid().grid);
  posting.FlexGridToExcel("Benchmark", "100,000 rows");
  if (!boxes.Shown().empty()) throw std::runtime_error(boxes.Shown().front().text);
  return factory.Started().back();
}

void BM_WalkIntoModel(benchmark::State& state) {
  Grid();
  for (auto _ : state) {
    engine::InProcessSpreadsheets factory;
    benchmark::DoNotOptimize(Export(factory));
  }
  state.counters["cells"] = static_cast<double>(kRows) * kCols;
}

void BM_SaveModel(benchmark::State& state) {
  engine::InProcessSpreadsheets factory;
  auto app = Export(factory);
  const std::string path = OutPath("save");
  for (auto _ : state)
    xlsx::SaveWorkbookAsXlsx(app->Book(1), path);
  std::remove(path.c_str());
}

void BM_WalkAndSave(benchmark::State& state) {
  const long gridText = static_cast<long>(Grid().textBytes);
  const std::string path = OutPath("whole");
  long peakExtraKiB = 0;
  for (auto _ : state) {
    // Freed heap from earlier runs would hide the export's own growth.
    malloc_trim(0);
    const long before = StatusKiB("VmRSS:");
    ResetPeakMemory();
    {
      engine::InProcessSpreadsheets factory({}, xlsx::SaveOnShow(path));
      Export(factory);
    }
    peakExtraKiB = std::max(peakExtraKiB, StatusKiB("VmHWM:") - before);
  }
  std::remove(path.c_str());
  state.counters["grid_text_MiB"] = static_cast<double>(gridText) / (1 << 20);
  state.counters["peak_extra_MiB"] = static_cast<double>(peakExtraKiB) / 1024;
  state.counters["peak_over_text"] = static_cast<double>(peakExtraKiB) * 1024 / gridText;
}

// The same typed cells written straight to libxlsxwriter, streaming rows.
void BM_DirectLibxlsxwriter(benchmark::State& state) {
  BenchGrid& bench = Grid();
  const std::string path = OutPath("direct");
  for (auto _ : state)
    WriteDirectly(path, kRows, [&](int32_t r, int32_t c) { return bench.grid.TextMatrix(r, c); });
  std::remove(path.c_str());
}

// A grid of rows x 10 whose data rows all hold merged runs when merged is
// true: columns 0-1, 2-4 and 5-6 repeat one text each, the other three are
// distinct. Without merges the same texts are written cell by cell.
std::unique_ptr<engine::MemoryFlexGrid> RunGrid(int32_t rows, bool merged) {
  auto grid = std::make_unique<engine::MemoryFlexGrid>(rows + 1, kCols, 1);
  for (int32_t c = 0; c < kCols; ++c)
    grid->setTextMatrix(0, c, "Column " + std::to_string(c + 1));
  for (int32_t r = 1; r <= rows; ++r) {
    const std::string region = "Region " + std::to_string(r % 7);
    const std::string product = "Product " + std::to_string(r);
    const std::string period = "Q" + std::to_string(1 + r % 4);
    const std::string texts[kCols] = {region,
                                      region,
                                      product,
                                      product,
                                      product,
                                      period,
                                      period,
                                      std::to_string(r),
                                      std::to_string(r * 3),
                                      CellText(r, 3)};
    for (int32_t c = 0; c < kCols; ++c)
      grid->setTextMatrix(r, c, texts[c]);
    grid->setMergeRow(r, merged);
  }
  return grid;
}

// FlexGridToExcel of the run grid into the spreadsheet model; state.range(0)
// rows, merged when state.range(1) is 1.
void BM_MergedRowsIntoModel(benchmark::State& state) {
  const auto rows = static_cast<int32_t>(state.range(0));
  const bool merged = state.range(1) != 0;
  const auto grid = RunGrid(rows, merged);
  size_t merges = 0;
  for (auto _ : state) {
    engine::InProcessSpreadsheets factory;
    host::ScriptedMessageBox boxes;
    sheet::ExcelPosting posting(factory.Factory(), boxes);
    posting.setArgFG(grid.get());
    posting.FlexGridToExcel("Benchmark", "merged runs");
    if (!boxes.Shown().empty()) throw std::runtime_error(boxes.Shown().front().text);
    merges = factory.Started().back()->Book(1).Sheet(1).Merges().size();
  }
  state.counters["merges"] = static_cast<double>(merges);
}

BENCHMARK(BM_DirectLibxlsxwriter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkIntoModel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveModel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkAndSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MergedRowsIntoModel)
    ->ArgsProduct({{40000, 200000}, {0, 1}})
    ->ArgNames({"rows", "merged"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
