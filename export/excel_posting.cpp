// SPDX-License-Identifier: MIT
#include "gridkit/export/excel_posting.h"

#include "gridkit/export/data_grid_walk.h"
#include "gridkit/export/flex_grid_walk.h"
#include "gridkit/export/list_view_walk.h"
#include "gridkit/export/workbook_frame.h"
#include "gridkit/host/error.h"

namespace gridkit::sheet {

namespace {

// Throws the standard object-not-set error when the host has lent no grid; it is called only
// inside the callbacks handed to frame.Run.
template <class Grid>
Grid& Borrowed(Grid* grid) {
  if (grid == nullptr) throw host::Error::Standard(host::err::kObjectNotSet);
  return *grid;
}

}  // namespace

// messages is held by reference, so the message box must outlive this object; the factory and the
// regional settings are moved in.
ExcelPosting::ExcelPosting(host::SpreadsheetFactory spreadsheet, host::MessageBox& messages,
                           host::RegionalSettings regional)
    : spreadsheet_(std::move(spreadsheet)), messages_(messages), regional_(std::move(regional)) {}

void ExcelPosting::FlexGridToExcel(const std::string& argHead1, const std::string& argHead2) {
  // Each export builds its own frame, so nothing from an earlier call carries over; the flexible
  // grid takes the default FrameStyle.
  WorkbookFrame frame(spreadsheet_, messages_, regional_, FrameStyle{});
  // Cleared before Run and replaced from frame.Reported() afterwards, so LastErrors() describes
  // only the latest export.
  lastErrors_.clear();
  frame.Run(
      argHead1, argHead2, [this](WorkbookFrame& f) { WalkFlexGrid(Borrowed(argFG_), f); },
      [this] {
        // The font callback reads the grid's font name, size and fore colour; the frame chooses
        // when to call it.
        const host::FlexGrid& grid = Borrowed(argFG_);
        return SheetFont{grid.Font().Name, grid.Font().Size, grid.ForeColor()};
      });
  lastErrors_ = frame.Reported();
}

void ExcelPosting::DataGridToExcel(const std::string& argHead1, const std::string& argHead2) {
  // Both headings are size 11, and DropThenContinue keeps walking after the workbook is dropped,
  // which is why WalkDataGrid checks HasSheet for each record.
  WorkbookFrame frame(spreadsheet_, messages_, regional_,
                      FrameStyle{.firstHeadingSize = 11,
                                 .secondHeadingSize = 11,
                                 .onFailure = FailureMode::DropThenContinue});
  lastErrors_.clear();
  frame.Run(
      argHead1, argHead2, [this](WorkbookFrame& f) { WalkDataGrid(Borrowed(argDG_), f); },
      [this] {
        const host::DataGrid& grid = Borrowed(argDG_);
        return SheetFont{grid.Font().Name, grid.Font().Size, grid.ForeColor()};
      });
  lastErrors_ = frame.Reported();
}

void ExcelPosting::ListViewToExcel(const std::string& argHead1, const std::string& argHead2) {
  // The first heading is size 13 and the second 11, and failures follow DropThenReturn rather than
  // the data grid's DropThenContinue.
  WorkbookFrame frame(spreadsheet_, messages_, regional_,
                      FrameStyle{.firstHeadingSize = 13,
                                 .secondHeadingSize = 11,
                                 .onFailure = FailureMode::DropThenReturn});
  // The list view's font gives the used columns their name and size only.
  lastErrors_.clear();
  frame.Run(
      argHead1, argHead2, [this](WorkbookFrame& f) { WalkListView(Borrowed(argLV_), f); },
      [this] {
        const host::ListView& list = Borrowed(argLV_);
        return SheetFont{list.Font().Name, list.Font().Size, std::nullopt};
      });
  lastErrors_ = frame.Reported();
}

}  // namespace gridkit::sheet
