// SPDX-License-Identifier: MIT
#pragma once
// Copies a report-style list view into the frame's sheet: one bold row of
// the visible column headers, then one row per item, typed cell by cell and
// bold where the item is; each item is selected and scrolled into view as
// it is written, so the user sees the export move down the list.

#include "gridkit/export/workbook_frame.h"
#include "gridkit/host/grid/list_view.h"

namespace gridkit::sheet {

void WalkListView(host::ListView& list, WorkbookFrame& frame);

}  // namespace gridkit::sheet
