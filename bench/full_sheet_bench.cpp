// SPDX-License-Identifier: MIT
// FlexGridToExcel of a whole sheet, 1,048,576 rows by ten columns, saved to
// .xlsx, against libxlsxwriter writing the same typed cells directly in its
// constant-memory mode. The grid computes its cells when read, so that the
// memory counted is the export's own.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host/spreadsheet/cell_area.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/xlsx/xlsx_save.h"

namespace {

using namespace gridkit;
using namespace gridkit::bench;

// One fixed row of captions over data rows that fill the sheet.
constexpr int32_t kSheetRows = host::kLastSheetRow;

// A read-only grid whose texts are CellText's, made when asked for.
class ComputedGrid : public host::FlexGrid {
 public:
  int32_t Rows() const override { return kSheetRows; }
  void setRows(int32_t) override {}
  int32_t Cols() const override { return kCols; }
  void setCols(int32_t) override {}
  int32_t FixedRows() const override { return 1; }
  int32_t Row() const override { return row_; }
  void setRow(int32_t row) override { row_ = row; }
  int32_t Col() const override { return col_; }
  void setCol(int32_t col) override { col_ = col; }
  std::string Text() const override { return TextMatrix(row_, col_); }
  bool CellFontBold() const override { return row_ % 50 == 1 && col_ == 0; }
  bool CellFontItalic() const override { return false; }
  uint32_t CellForeColor() const override { return 0; }
  uint32_t CellBackColor() const override { return 0; }
  void setCellAlignment(int16_t) override {}
  std::string TextMatrix(int32_t row, int32_t col) const override {
    return row == 0 ? "Column " + std::to_string(col + 1) : CellText(row, col);
  }
  void setTextMatrix(int32_t, int32_t, std::string) override {}
  int32_t ColWidth(int32_t) const override { return 960; }
  void setColWidth(int32_t, int32_t) override {}
  int16_t ColAlignment(int32_t) const override { return 9; }
  void setColAlignment(int32_t, int16_t) override {}
  bool MergeRow(int32_t) const override { return false; }
  bool MergeCol(int32_t) const override { return false; }
  int32_t TopRow() const override { return top_; }
  void setTopRow(int32_t row) override { top_ = row; }
  void setScrollTrack(bool) override {}
  void Clear() override {}
  const host::StdFont& Font() const override { return font_; }
  uint32_t ForeColor() const override { return 0; }

 private:
  int32_t row_ = 0;
  int32_t col_ = 0;
  int32_t top_ = 0;
  host::StdFont font_;
};

std::string OutPath(const char* name) {
  return "/tmp/gridkit-bench-" + std::to_string(getpid()) + "-" + name + ".xlsx";
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Both writers in each iteration, the direct one first, so that the ratio
// compares runs made moments apart on the same machine.
void BM_FullSheetOverDirect(benchmark::State& state) {
  const std::string direct = OutPath("full-direct");
  const std::string exported = OutPath("full-export");
  double directSeconds = 0;
  double exportSeconds = 0;
  long peakExtraKiB = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    WriteDirectly(direct, kSheetRows - 1, CellText);
    directSeconds += Seconds(start);

    malloc_trim(0);
    const long before = StatusKiB("VmRSS:");
    ResetPeakMemory();
    start = std::chrono::steady_clock::now();
    {
      ComputedGrid grid;
      engine::InProcessSpreadsheets factory({}, xlsx::SaveOnShow(exported));
      host::ScriptedMessageBox boxes;
      sheet::ExcelPosting posting(factory.Factory(), boxes);
      posting.setArgFG(&grid);
      posting.FlexGridToExcel();
      if (!boxes.Shown().empty()) state.SkipWithError(boxes.Shown().front().text.c_str());
    }
    exportSeconds += Seconds(start);
    peakExtraKiB = std::max(peakExtraKiB, StatusKiB("VmHWM:") - before);
  }
  std::remove(direct.c_str());
  std::remove(exported.c_str());
  state.counters["direct_s"] = directSeconds / static_cast<double>(state.iterations());
  state.counters["export_s"] = exportSeconds / static_cast<double>(state.iterations());
  state.counters["ratio"] = exportSeconds / directSeconds;
  state.counters["peak_extra_MiB"] = static_cast<double>(peakExtraKiB) / 1024;
}

BENCHMARK(BM_FullSheetOverDirect)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
