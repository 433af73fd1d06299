// SPDX-License-Identifier: MIT
// What the desktop's busy window costs an export: FlexGridToExcel of a
// 30,000-row QTableWidget shown in a window, once alone and once with the
// progress bar following the rows read and the window repainting as the
// desktop does (BusyRepaint: events processed, input excluded, a few times
// a second), alternately in one run
// so that both see the same machine. The counter "ratio" is the second's
// time over the first's.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidget>
#include <QVBoxLayout>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "bench_grid.h"
#include "gridkit/engine/grid/progress_flex_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/qtwidgets/busy_repaint.h"
#include "gridkit/platform/qtwidgets/table_widget_fill.h"
#include "gridkit/widgets/mirvalo.h"

namespace {

using namespace gridkit;

constexpr int32_t kDesktopRows = 30000;

struct BusyWindow {
  QWidget window;
  QTableWidget* table = nullptr;
  widgets::Mirvalo* bar = nullptr;
  std::unique_ptr<qtwidgets::TableWidgetFlexGrid> grid;

  BusyWindow() {
    engine::MemoryFlexGrid rows(kDesktopRows + 1, bench::kCols, 1);
    for (int32_t r = 0; r <= kDesktopRows; ++r) {
      for (int32_t c = 0; c < bench::kCols; ++c)
        rows.setTextMatrix(r, c, bench::Grid().grid.TextMatrix(r, c));
    }
    auto* layout = new QVBoxLayout(&window);
    table = new QTableWidget(&window);
    bar = new widgets::Mirvalo(&window);
    layout->addWidget(table, 1);
    layout->addWidget(bar);
    grid = qtwidgets::ShowInTableWidget(rows, *table);
    window.resize(900, 600);
    window.show();
    QApplication::processEvents();
  }
};

BusyWindow& Window() {
  static BusyWindow window;
  return window;
}

// The desktop's way: the bar follows the rows read and the window repaints.
void ExportWithRepaint(BusyWindow& busy) {
  qtwidgets::BusyRepaint repaint;
  engine::ProgressFlexGrid followed(*busy.grid, [&](int32_t reached, int32_t rows) {
    if (busy.bar->Max() != rows) {
      busy.bar->setValue(0);
      busy.bar->setMax(rows);
    }
    busy.bar->setValue(reached);
    repaint.Tick();
  });
  followed.Start();
  bench::ExportToModel(followed, "30,000 rows");
  followed.Finish();
}

void BM_DesktopExportAlone(benchmark::State& state) {
  BusyWindow& busy = Window();
  for (auto _ : state)
    bench::ExportToModel(*busy.grid, "30,000 rows");
}

void BM_DesktopExportRepainting(benchmark::State& state) {
  BusyWindow& busy = Window();
  for (auto _ : state)
    ExportWithRepaint(busy);
}

void BM_DesktopRepaintOverExport(benchmark::State& state) {
  BusyWindow& busy = Window();
  double alone = 0;
  double repainting = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bench::ExportToModel(*busy.grid, "30,000 rows");
    const auto middle = std::chrono::steady_clock::now();
    ExportWithRepaint(busy);
    const auto end = std::chrono::steady_clock::now();
    alone += std::chrono::duration<double>(middle - start).count();
    repainting += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["ratio"] = repainting / alone;
}

}  // namespace

BENCHMARK(BM_DesktopExportAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DesktopExportRepainting)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DesktopRepaintOverExport)->Unit(benchmark::kMillisecond)->Iterations(10);
