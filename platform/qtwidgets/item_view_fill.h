// SPDX-License-Identifier: MIT
#pragma once
// Shows an in-memory data grid in a QTableView and an in-memory list view in
// a QTreeWidget, with their columns' captions, widths and alignments, fonts
// and colours (a data grid's view is sized to show its visible rows); the
// adapters returned lend the widgets back as the same grids.

#include <QTableView>
#include <QTreeWidget>
#include <memory>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/host/grid/list_view.h"
#include "gridkit/platform/qtwidgets/table_view_data_grid.h"
#include "gridkit/platform/qtwidgets/tree_widget_list_view.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// The view takes a model of its own (a child of the view).
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT std::unique_ptr<TableViewDataGrid> ShowInTableView(
    const engine::MemoryDataGrid& grid, QTableView& view);

GRIDKIT_PLATFORM_QTWIDGETS_EXPORT std::unique_ptr<TreeWidgetListView> ShowInTreeWidget(
    host::ListView& list, QTreeWidget& tree);

}  // namespace gridkit::qtwidgets
