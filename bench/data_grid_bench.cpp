// SPDX-License-Identifier: MIT
// DataGridToExcel of 100,000 records through a window of 25 rows, beside
// FlexGridToExcel of the same cells (BM_FlexGridSameCells, the target's
// yardstick: within 1.3 times); and ListViewToExcel of the same cells as
// 100,000 items beside DataGridToExcel (within 1.3 times), on the models and
// on real widgets, a QTreeWidget beside a QTableView. Selecting each item in
// turn must deselect the one before in constant time on both.

#include <benchmark/benchmark.h>

#include <QTableView>
#include <QTreeWidget>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/qtwidgets/item_view_fill.h"

namespace {

using namespace gridkit;
using namespace gridkit::bench;

template <class Run>
void Export(benchmark::State& state, Run run) {
  for (auto _ : state) {
    engine::InProcessSpreadsheets factory;
    host::ScriptedMessageBox boxes;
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

void BM_ListViewToExcel(benchmark::State& state) {
  Items();
  Export(state, [](sheet::ExcelPosting& posting) {
    posting.setArgLV(&Items());
    posting.ListViewToExcel("Benchmark", "100,000 items");
  });
}

struct LentWidgets {
  QTableView table;
  QTreeWidget tree;
  std::unique_ptr<qtwidgets::TableViewDataGrid> records;
  std::unique_ptr<qtwidgets::TreeWidgetListView> items;
  LentWidgets() {
    records = qtwidgets::ShowInTableView(Records(), table);
    items = qtwidgets::ShowInTreeWidget(Items(), tree);
  }
};

LentWidgets& Widgets() {
  static LentWidgets widgets;
  return widgets;
}

void BM_DataGridToExcelFromQTableView(benchmark::State& state) {
  Widgets();
  Export(state, [](sheet::ExcelPosting& posting) {
    posting.setArgDG(Widgets().records.get());
    posting.DataGridToExcel("Benchmark", "100,000 records");
  });
}

void BM_ListViewToExcelFromQTreeWidget(benchmark::State& state) {
  Widgets();
  Export(state, [](sheet::ExcelPosting& posting) {
    posting.setArgLV(Widgets().items.get());
    posting.ListViewToExcel("Benchmark", "100,000 items");
  });
}

BENCHMARK(BM_FlexGridSameCells)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DataGridToExcel)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListViewToExcel)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DataGridToExcelFromQTableView)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListViewToExcelFromQTreeWidget)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
