// SPDX-License-Identifier: MIT
#pragma once
// Saving the spreadsheet model as a real .xlsx workbook (libxlsxwriter).

#include <string>

#include "gridkit/engine/spreadsheet/in_process_application.h"
#include "gridkit/engine/spreadsheet/in_process_workbook.h"
#include "gridkit/platform_xlsx_export.h"

namespace gridkit::xlsx {

/// Writes the workbook to path and returns the number of cell formats the
/// file holds (one per distinct style used). The file appears under its name
/// only when complete; a failure raises host::Error and leaves no file there.
GRIDKIT_PLATFORM_XLSX_EXPORT size_t SaveWorkbookAsXlsx(const engine::InProcessWorkbook& book,
                                                       const std::string& path);

/// A show handler that saves the application's newest workbook to path when
/// the application is made visible.
GRIDKIT_PLATFORM_XLSX_EXPORT engine::ShowHandler SaveOnShow(std::string path);

}  // namespace gridkit::xlsx
