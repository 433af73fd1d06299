// SPDX-License-Identifier: MIT
#pragma once
// One export of a grid to a workbook file: ExcelPosting on the in-process
// spreadsheet, saved as .xlsx when it is made visible.

#include <functional>
#include <string>

#include "gridkit/apps/common/stderr_message_box.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host/regional/regional_settings.h"

namespace gridkit::cli {

struct WorkbookExport {
  std::string head1;
  std::string head2;
  host::RegionalSettings regional;
  std::string outPath;
};

// Runs the job (one of ExcelPosting's exports, its grid set) with the
// request's headings; its message boxes go to messages.
void ExportToWorkbook(const WorkbookExport& request, apps::StderrMessageBox& messages,
                      const std::function<void(sheet::ExcelPosting&)>& job);

// FlexGridToExcel of the grid.
void ExportGridToWorkbook(host::FlexGrid& grid, const WorkbookExport& request,
                          apps::StderrMessageBox& messages);

}  // namespace gridkit::cli
