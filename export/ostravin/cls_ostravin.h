// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host/screen/screen.h"
#include "gridkit/host/spreadsheet/spreadsheet_application.h"
#include "gridkit/host/variant.h"
#include "gridkit/ostravin_export.h"

namespace gridkit::sheet {

/// ClsOstravin copies every cell of a flexible grid, fixed rows and hidden
/// columns included, into "Sheet1" of a new workbook of a new spreadsheet
/// instance, makes the first row bold, fits four columns to their content
/// and shows the workbook. It traps nothing: a failure reaches the caller.
class GRIDKIT_OSTRAVIN_EXPORT ClsOstravin {
 public:
  /// The screen's mouse pointer shows the icon while the sheet fills.
  ClsOstravin(host::SpreadsheetFactory spreadsheet, host::Screen& screen);

  /// Grd is borrowed for the call; M is accepted and not used. A failure
  /// puts the default pointer back before it reaches the caller.
  void UpdateGridToExcel(host::FlexGrid* Grd, const host::Variant& M = {});

 private:
  host::SpreadsheetFactory spreadsheet_;
  host::Screen& screen_;
};

}  // namespace gridkit::sheet
