// SPDX-License-Identifier: MIT
#pragma once
// Copies a data-bound grid into the frame's sheet: one bold row of the
// visible columns' captions (when the grid shows them), then every record,
// page by page through the grid's view, typed cell by cell.

#include "gridkit/export/workbook_frame.h"
#include "gridkit/host/grid/data_grid.h"

namespace gridkit::sheet {

void WalkDataGrid(host::DataGrid& grid, WorkbookFrame& frame);

}  // namespace gridkit::sheet
