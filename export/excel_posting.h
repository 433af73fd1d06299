// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "gridkit/host/grid/data_grid.h"
#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host/grid/list_view.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host/message/step_trap.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/spreadsheet/spreadsheet_application.h"
#include "gridkit/pormanta_export.h"

namespace gridkit::sheet {

/// ExcelPosting copies one of the host's grids into a new workbook of a new
/// spreadsheet instance and leaves it open in front of the user. It passes no
/// error to its caller: each failing step is reported in a message box, and
/// LastErrors() tells a program afterwards what the boxes said.
class GRIDKIT_PORMANTA_EXPORT ExcelPosting {
 public:
  /// An export that starts its spreadsheets through spreadsheet, reports its failures to messages
  /// and reads dates under regional.
  ExcelPosting(host::SpreadsheetFactory spreadsheet, host::MessageBox& messages,
               host::RegionalSettings regional = host::RegionalSettings::Default());

  ///@{
  /// The grids are borrowed; the host keeps them alive during a call.
  host::FlexGrid* argFG() const { return argFG_; }
  void setArgFG(host::FlexGrid* grid) { argFG_ = grid; }
  ///@}
  ///@{
  /// The data-bound grid DataGridToExcel exports.
  host::DataGrid* argDG() const { return argDG_; }
  void setArgDG(host::DataGrid* grid) { argDG_ = grid; }
  ///@}
  ///@{
  /// The list view ListViewToExcel exports.
  host::ListView* argLV() const { return argLV_; }
  void setArgLV(host::ListView* list) { argLV_ = list; }
  ///@}

  /// Copies the flexible grid argFG into a new workbook under up to two heading rows and shows it:
  /// typed cells, the grid's fonts, colours and alignment, merged captions, hidden columns packed
  /// out.
  void FlexGridToExcel(const std::string& argHead1 = {}, const std::string& argHead2 = {});
  /// Copies the data-bound grid argDG into a new workbook, walking its records page by page through
  /// its visible window, and shows it.
  void DataGridToExcel(const std::string& argHead1 = {}, const std::string& argHead2 = {});
  /// Copies the list view argLV into a new workbook, selecting and scrolling to each item in turn,
  /// and shows it.
  void ListViewToExcel(const std::string& argHead1 = {}, const std::string& argHead2 = {});

  /// What the last export reported in its boxes, in order (empty when it
  /// completed cleanly): for a host that exports with nobody watching.
  const std::vector<host::ReportedError>& LastErrors() const { return lastErrors_; }

 private:
  host::SpreadsheetFactory spreadsheet_;
  host::MessageBox& messages_;
  host::RegionalSettings regional_;
  host::FlexGrid* argFG_ = nullptr;
  host::DataGrid* argDG_ = nullptr;
  host::ListView* argLV_ = nullptr;
  std::vector<host::ReportedError> lastErrors_;
};

}  // namespace gridkit::sheet
