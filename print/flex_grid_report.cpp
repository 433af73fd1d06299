// SPDX-License-Identifier: MIT
#include "gridkit/print/flex_grid_report.h"

namespace gridkit::print {

namespace {

// Right (6, 7, 8) and centre (3, 4, 5) codes of the grid; the left ones and
// general print left.
int32_t PrintAlignment(int16_t code) {
  // Code 7 gives 1 (right), 4 gives 2 (centre), and 0 or 9 gives 0 (left).
  if (code >= 6 && code <= 8) return 1;
  if (code >= 3 && code <= 5) return 2;
  return 0;
}

}  // namespace

// Grid columns 0 to Cols() - 1 are offered, and ColWidth is used unrounded.
void FlexGridReport::FlexColumns(const host::HostForm* form) {
  job_.LayOutColumns(
      0, grid_.Cols(), form,
      {[this](double c) { return static_cast<double>(grid_.ColWidth(static_cast<int32_t>(c))); },
       [this](double c) { return PrintAlignment(grid_.ColAlignment(static_cast<int32_t>(c))); }});
}

// ColIndex maps a printed place to a grid column: when only columns 0 and 2 are wide enough,
// printed place 1 selects column 2.
void FlexGridReport::SelectColumn(size_t printed) {
  grid_.setCol(static_cast<int32_t>(job_.State().ColIndex[printed]));
}

void FlexGridReport::PrintCells(int32_t row) {
  if (grid_.MergeRow(row)) {
    job_.MergedCells(*this);
  } else {
    job_.PlainCells(*this);
  }
}

void FlexGridReport::PrintHeadingCells(int32_t row) {
  row_ = row;
  grid_.setRow(row);
  PrintCells(row);
}

// The row is already current, so only the column moves to the examined one. A colour of 0 counts
// as plain, and any other HeadDifferenceConstants value recognises nothing.
void FlexGridReport::CheckFlexRow(HeadDifferenceConstants diffBy, int32_t col,
                                  GroupConstants diffOn) {
  grid_.setCol(col);
  bool recognised = false;
  switch (diffBy) {
    case HBackColor:
      recognised = grid_.CellBackColor() != 0;
      break;
    case HForeColor:
      recognised = grid_.CellForeColor() != 0;
      break;
    case HBold:
      recognised = grid_.CellFontBold();
      break;
    default:
      break;
  }
  if (recognised) job_.Emphasize(diffOn);
}

void FlexGridReport::CheckRow() {
  const ReportOptions& options = job_.Options();
  if (options.GpHeadDiffBy != HNone) {
    CheckFlexRow(options.GpHeadDiffBy, options.GpHeadCol, options.GroupsDiffOn);
  }
  if (options.TotalDiffBy != HNone) {
    CheckFlexRow(options.TotalDiffBy, options.TotalCol, options.TotalDiffOn);
  }
}

// row_ and the current row are set, and the row is checked, before its cells print; when Rows()
// equals FixedRows(), no body row prints.
void FlexGridReport::PrintBody() {
  const int32_t last = grid_.Rows() - 1;
  for (int32_t r = grid_.FixedRows(); r <= last; ++r) {
    job_.StartRow();
    row_ = r;
    grid_.setRow(r);
    CheckRow();
    PrintCells(r);
    job_.BodyRowEnd(*this);
  }
}

}  // namespace gridkit::print
