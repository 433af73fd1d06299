// SPDX-License-Identifier: MIT
#include "gridkit/print/list_view_report.h"

#include <cmath>

#include "gridkit/host/colour/ole_color.h"

namespace gridkit::print {

// Headers are numbered from 1, so headers 1 to Count() are offered, and their widths are rounded
// with nearbyint.
void ListViewReport::ListColumns(const host::HostForm* form) {
  auto header = [this](double k) -> host::ListColumnHeader& {
    return list_.ColumnHeaders().Item(static_cast<int32_t>(k));
  };
  job_.LayOutColumns(1, list_.ColumnHeaders().Count(), form,
                     {[header](double k) { return std::nearbyint(header(k).Width()); },
                      [header](double k) { return PrintAlignmentOf(header(k).Alignment()); }});
}

void ListViewReport::PrintHeadingCells(int32_t) {
  heading_ = true;
  job_.PlainCells(*this);
  heading_ = false;
}

// By default header 1 reads Text and header n reads SubItems(n - 1), so printed headers 1 and 3
// read Text and SubItems(2). By printed place, the second printed column reads SubItems(1) even
// when it is header 3.
std::string ListViewReport::SelectedText() {
  const auto column = static_cast<int32_t>(job_.State().ColIndex[printed_]);
  if (heading_) return list_.ColumnHeaders().Item(column).Text();
  host::ListItem& item = list_.ListItems().Item(row_);
  if (byPrintedPosition_) {
    return printed_ == 0 ? item.Text() : item.SubItems(static_cast<int32_t>(printed_));
  }
  return column == 1 ? item.Text() : item.SubItems(column - 1);
}

// Column 0 examines the item itself and any other column examines that sub-item; a fore colour
// counts when it differs from the window text colour.
void ListViewReport::CheckListRow(HeadDifferenceConstants diffBy, int32_t col, int32_t row,
                                  GroupConstants diffOn) {
  if (diffBy != HBold && diffBy != HForeColor) return;  // a back colour is never recognised
  host::ListItem& item = list_.ListItems().Item(row);
  bool recognised = false;
  if (col != 0) {
    host::ListSubItem& sub = item.ListSubItems(col);
    recognised = diffBy == HBold ? sub.Bold() : sub.ForeColor() != host::kWindowTextColor;
  } else {
    recognised = diffBy == HBold ? item.Bold() : item.ForeColor() != host::kWindowTextColor;
  }
  if (recognised) job_.Emphasize(diffOn);
}

// The group check comes first, then the total check, both on row_, each against its own column.
void ListViewReport::CheckRow() {
  const ReportOptions& options = job_.Options();
  if (options.GpHeadDiffBy != HNone) {
    CheckListRow(options.GpHeadDiffBy, options.GpHeadCol, row_, options.GroupsDiffOn);
  }
  if (options.TotalDiffBy != HNone) {
    CheckListRow(options.TotalDiffBy, options.TotalCol, row_, options.TotalDiffOn);
  }
}

// Items run from 1 to Count(); row_ is set before CheckRow and the cells, which both read it.
void ListViewReport::PrintBody() {
  const int32_t items = list_.ListItems().Count();
  for (int32_t r = 1; r <= items; ++r) {
    job_.StartRow();
    row_ = r;
    CheckRow();
    job_.PlainCells(*this);
    job_.BodyRowEnd(*this);
  }
}

}  // namespace gridkit::print
