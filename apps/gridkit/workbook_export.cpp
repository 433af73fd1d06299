// SPDX-License-Identifier: MIT
#include "workbook_export.h"

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/platform/xlsx/xlsx_save.h"

namespace gridkit::cli {

// The spreadsheet is built before the posting, so it outlives the posting; both exist only while
// the job runs, and the request's regional settings reach both.
void ExportToWorkbook(const WorkbookExport& request, apps::StderrMessageBox& messages,
                      const std::function<void(sheet::ExcelPosting&)>& job) {
  engine::InProcessOptions options;
  options.regional = request.regional;
  engine::InProcessSpreadsheets spreadsheet(options, xlsx::SaveOnShow(request.outPath));
  sheet::ExcelPosting posting(spreadsheet.Factory(), messages, request.regional);
  job(posting);
}

void ExportGridToWorkbook(host::FlexGrid& grid, const WorkbookExport& request,
                          apps::StderrMessageBox& messages) {
  ExportToWorkbook(request, messages, [&](sheet::ExcelPosting& posting) {
    // The grid is set before FlexGridToExcel, which exports it under the request's two headings.
    posting.setArgFG(&grid);
    posting.FlexGridToExcel(request.head1, request.head2);
  });
}

}  // namespace gridkit::cli
