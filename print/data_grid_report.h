// SPDX-License-Identifier: MIT
#pragma once
// The data-bound grid as a report source: its captions are the one heading
// row, its records the body, reached page by page through the grid's visible
// window; the caller's totals close the body. No row is recognised as a
// group heading or a total.

#include <cstdint>

#include "gridkit/host/grid/data_grid.h"
#include "gridkit/print/report_job.h"
#include "gridkit/print/report_options.h"
#include "gridkit/print/report_source.h"

namespace gridkit::print {

class DataGridReport : public ReportSource {
 public:
  DataGridReport(host::DataGrid& grid, ReportJob& job) : grid_(grid), job_(job) {}

  // The columns wider than one "W" of the host form, with their alignment.
  void DataColumns(const host::HostForm* form);
  // Every record once, in order, then the totals row.
  void PrintBody();
  void PrintTotals(const StrTotalArray& totals, GroupConstants totalDiffOn);

  int32_t HeadingRowCount() override { return 1; }
  void PrintHeadingCells(int32_t row) override;
  void SelectColumn(size_t printed) override;
  std::string SelectedText() override;
  void CheckAfterRow() override {}
  bool AtLastRow() override { return record_ + 1 == grid_.ApproxCount(); }

 private:
  host::DataGrid& grid_;
  ReportJob& job_;
  bool heading_ = false;
  size_t printed_ = 0;
  int32_t record_ = 0;
};

}  // namespace gridkit::print
