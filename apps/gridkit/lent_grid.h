// SPDX-License-Identifier: MIT
#pragma once
// The grid as the chosen toolkit lends it to a component: the in-memory
// grid itself, or a Qt widget filled from it (a QTableWidget, a QTableView
// over an item model, a QTreeWidget), lent through its adapter.

#include <functional>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/grid/memory_list_view.h"
#include "toolkit_choice.h"

namespace gridkit::cli {

void WithLentGrid(Toolkit toolkit, engine::MemoryFlexGrid& grid,
                  const std::function<void(host::FlexGrid&)>& job);
void WithLentDataGrid(Toolkit toolkit, engine::MemoryDataGrid& grid,
                      const std::function<void(host::DataGrid&)>& job);
void WithLentListView(Toolkit toolkit, engine::MemoryListView& list,
                      const std::function<void(host::ListView&)>& job);

}  // namespace gridkit::cli
