// SPDX-License-Identifier: MIT
#pragma once
// The report-style list view as a report source: its column headers are the
// one heading row, its items the body; column header 1 shows an item's Text
// and header n its SubItems(n - 1), and group and total rows are recognised
// from the item's or a sub-item's bold and fore colour.

#include <cstdint>

#include "gridkit/host/grid/list_view.h"
#include "gridkit/print/report_job.h"
#include "gridkit/print/report_source.h"

namespace gridkit::print {

class ListViewReport : public ReportSource {
 public:
  // byPrintedPosition: the earlier form takes the sub-item of a printed
  // column by its place among the printed columns, whatever headers were
  // left out.
  ListViewReport(host::ListView& list, ReportJob& job, bool byPrintedPosition = false)
      : list_(list), job_(job), byPrintedPosition_(byPrintedPosition) {}

  // The headers wider than one "W" of the host form, with their alignment.
  void ListColumns(const host::HostForm* form);
  // The body, every item from the first.
  void PrintBody();

  int32_t HeadingRowCount() override { return list_.ColumnHeaders().Count() != 0 ? 1 : 0; }
  void PrintHeadingCells(int32_t row) override;
  void SelectColumn(size_t printed) override { printed_ = printed; }
  std::string SelectedText() override;
  void CheckAfterRow() override { CheckRow(); }
  bool AtLastRow() override { return row_ == list_.ListItems().Count(); }

 private:
  void CheckRow();
  void CheckListRow(HeadDifferenceConstants diffBy, int32_t col, int32_t row,
                    GroupConstants diffOn);

  host::ListView& list_;
  ReportJob& job_;
  bool byPrintedPosition_;
  bool heading_ = false;
  int32_t row_ = 0;  // the item being printed, from 1
  size_t printed_ = 0;
};

}  // namespace gridkit::print
