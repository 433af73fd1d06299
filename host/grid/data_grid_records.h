// SPDX-License-Identifier: MIT
#pragma once
// Every record of a data-bound grid once, in order, through its visible
// window: the first record is brought to the top, then the view pages down.
// A grid may stop scrolling once its last records are in view, so the view's
// first record after each scroll is computed from what the grid then reports
// rather than assumed; a grid that reports no visible rows while it holds
// records is walked one record at a time at the top of the view.

#include <cstdint>
#include <functional>

#include "gridkit/host/grid/data_grid.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// visit(position, record): the view position (for setRow) of the record
/// (0-based) about to be read. Raises "Invalid row number" for a position
/// past the 16 bits of setRow.
GRIDKIT_HOST_EXPORT void ForEachDataGridRecord(
    DataGrid& grid, const std::function<void(int16_t position, int32_t record)>& visit);

}  // namespace gridkit::host
