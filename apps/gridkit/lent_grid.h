#pragma once
// The grid as the chosen toolkit lends it to a component: the in-memory
// grid itself, or a Qt widget filled from it (a QTableWidget, a QTableView
// over an item model, a QTreeWidget), lent through its adapter.

#include <functional>

#include "gridkit/host/grid/data_grid_model.h"
#include "gridkit/host/grid/flex_grid_model.h"
#include "gridkit/host/grid/list_view_model.h"
#include "toolkit_choice.h"

namespace gridkit::cli {

void WithLentGrid(Toolkit toolkit, host::FlexGridModel& grid,
                  const std::function<void(host::FlexGrid&)>& job);
void WithLentDataGrid(Toolkit toolkit, host::DataGridModel& grid,
                      const std::function<void(host::DataGrid&)>& job);
void WithLentListView(Toolkit toolkit, host::ListViewModel& list,
                      const std::function<void(host::ListView&)>& job);

}  // namespace gridkit::cli
