// SPDX-License-Identifier: MIT
#include "gridkit/print/data_grid_report.h"

#include <cmath>

#include "gridkit/host/grid/data_grid_records.h"

namespace gridkit::print {

// Grid columns 0 to Count() - 1 are offered, and each width is rounded to a whole number with
// nearbyint before it is compared with the form's "W".
void DataGridReport::DataColumns(const host::HostForm* form) {
  auto column = [this](double c) -> host::DataGridColumn& {
    return grid_.Columns().Item(static_cast<int32_t>(c));
  };
  job_.LayOutColumns(0, grid_.Columns().Count(), form,
                     {[column](double c) { return std::nearbyint(column(c).Width()); },
                      [column](double c) { return PrintAlignmentOf(column(c).Alignment()); }});
}

// heading_ switches SelectColumn and SelectedText to captions for this one row and is cleared
// afterwards, so body rows read cells.
void DataGridReport::PrintHeadingCells(int32_t) {
  heading_ = true;
  job_.PlainCells(*this);
  heading_ = false;
}

void DataGridReport::SelectColumn(size_t printed) {
  printed_ = printed;
  if (!heading_) grid_.setCol(static_cast<int16_t>(job_.State().ColIndex[printed]));
}

std::string DataGridReport::SelectedText() {
  if (heading_) {
    return grid_.Columns().Item(static_cast<int32_t>(job_.State().ColIndex[printed_])).Caption();
  }
  return grid_.Text();
}

// record_ is set before the row, so AtLastRow, which compares record_ + 1 with ApproxCount,
// answers for the row being printed.
void DataGridReport::PrintBody() {
  host::ForEachDataGridRecord(grid_, [this](int16_t position, int32_t record) {
    record_ = record;
    job_.StartRow();
    grid_.setRow(position);
    job_.PlainCells(*this);
    job_.BodyRowEnd(*this);
  });
}

// Totals are read by grid column number, so a printed column taken from grid column 3 prints
// totals(3).
void DataGridReport::PrintTotals(const StrTotalArray& totals, GroupConstants totalDiffOn) {
  job_.TotalsRow([&totals](double column) { return totals(static_cast<int32_t>(column)); },
                 totalDiffOn);
}

}  // namespace gridkit::print
