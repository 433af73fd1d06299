// SPDX-License-Identifier: MIT
#pragma once
// Copies a flexible grid into the frame's sheet: fixed rows as bold header
// rows (plain or merged), data rows typed and formatted cell by cell with
// their merged runs, hidden columns packed out, then the column merges.

#include "gridkit/export/workbook_frame.h"
#include "gridkit/host/grid/flex_grid.h"

namespace gridkit::sheet {

void WalkFlexGrid(host::FlexGrid& grid, WorkbookFrame& frame);

}  // namespace gridkit::sheet
