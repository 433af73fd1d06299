// SPDX-License-Identifier: MIT
#include "gridkit/export/ostravin/cls_ostravin.h"

#include <array>
#include <limits>
#include <memory>

#include "gridkit/export/ostravin/fill_address.h"
#include "gridkit/host/error.h"

namespace gridkit::sheet {

namespace {

constexpr int16_t kIconPointer = 4;
constexpr int16_t kDefaultPointer = 0;
// Fitted by letter after the fill, whatever number of columns the grid has.
constexpr std::array<const char*, 4> kFittedColumns{"D:D", "E:E", "G:G", "C:C"};

// The fill counts rows and columns in 16 bits, and the address's row number
// (r + 1) too: more than 32,767 rows or columns overflow.
int16_t LastIndex(int32_t count) {
  // A count of 32,767 gives 32,766. A count of 32,768 throws. A count of 0 gives -1, so the loops
  // that use it do not run.
  if (count > std::numeric_limits<int16_t>::max()) {
    throw host::Error::Standard(host::err::kOverflow);
  }
  return static_cast<int16_t>(count - 1);
}

void Fill(host::FlexGrid& grid, host::Worksheet& sheet) {
  const int16_t lastRow = LastIndex(grid.Rows());
  // Moves the grid's current row and column, which are left on the last cell when the fill ends.
  for (int16_t r = 0; r <= lastRow; ++r) {
    grid.setRow(r);
    // The column count is read again on every row.
    const int16_t lastCol = LastIndex(grid.Cols());
    for (int16_t c = 0; c <= lastCol; ++c) {
      host::Range cell = sheet.Range(FillAddress(r, c));
      grid.setCol(c);
      cell.setValue(host::Variant(grid.Text()));
      // Only grid row 0 is bold, whether or not it is a fixed row.
      if (r == 0) cell.Font().setBold(true);
    }
  }
}

}  // namespace

ClsOstravin::ClsOstravin(host::SpreadsheetFactory spreadsheet, host::Screen& screen)
    : spreadsheet_(std::move(spreadsheet)), screen_(screen) {}

void ClsOstravin::UpdateGridToExcel(host::FlexGrid* Grd, const host::Variant& /*M*/) {
  std::shared_ptr<host::SpreadsheetApplication> application = spreadsheet_();
  if (!application) throw host::Error::Standard(host::err::kCannotCreateObject);
  application->Workbooks().Add();
  // The new workbook is then looked up through the caption of window 1.
  const std::string caption = application->Windows().Item(1).Caption();
  application->Workbooks().Item(caption).Sheets().Item("Sheet1").Select();

  screen_.setMousePointer(kIconPointer);
  try {
    host::Worksheet& sheet = application->Workbooks().Item(caption).Sheets().Item("Sheet1");
    // Checked after the pointer is set, so a missing grid also goes through the catch below and
    // gets the default pointer back.
    if (Grd == nullptr) throw host::Error::Standard(host::err::kObjectNotSet);
    Fill(*Grd, sheet);
    for (const char* columns : kFittedColumns)
      sheet.Columns(columns).AutoFit();
    application->setVisible(true);
  } catch (...) {
    // The pointer must not stay at the icon after a failure.
    screen_.setMousePointer(kDefaultPointer);
    // The error reaches the caller unchanged once the pointer is restored.
    throw;
  }
  screen_.setMousePointer(kDefaultPointer);
}

}  // namespace gridkit::sheet
