// SPDX-License-Identifier: MIT
#include "lent_grid.h"

#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

#include "gridkit/platform/qtwidgets/item_view_fill.h"
#include "gridkit/platform/qtwidgets/table_widget_fill.h"
#include "gridkit/platform/qtwidgets/widget_session.h"

namespace gridkit::cli {

// On the headless toolkit the job gets the memory grid itself. Otherwise a widget session starts,
// the grid is shown in a QTableWidget, and the job gets the adapter lent from it. The adapter, the
// table and the session are locals, destroyed in reverse order after the job returns.
void WithLentGrid(Toolkit toolkit, engine::MemoryFlexGrid& grid,
                  const std::function<void(host::FlexGrid&)>& job) {
  if (toolkit == Toolkit::Headless) {
    job(grid);
    return;
  }
  const qtwidgets::WidgetSession session;
  QTableWidget table;
  const auto lent = qtwidgets::ShowInTableWidget(grid, table);
  job(*lent);
}

// This works like WithLentGrid, with a QTableView over the grid.
void WithLentDataGrid(Toolkit toolkit, engine::MemoryDataGrid& grid,
                      const std::function<void(host::DataGrid&)>& job) {
  if (toolkit == Toolkit::Headless) {
    job(grid);
    return;
  }
  const qtwidgets::WidgetSession session;
  QTableView view;
  const auto lent = qtwidgets::ShowInTableView(grid, view);
  job(*lent);
}

// This works like WithLentGrid, with a QTreeWidget showing the list view.
void WithLentListView(Toolkit toolkit, engine::MemoryListView& list,
                      const std::function<void(host::ListView&)>& job) {
  if (toolkit == Toolkit::Headless) {
    job(list);
    return;
  }
  const qtwidgets::WidgetSession session;
  QTreeWidget tree;
  const auto lent = qtwidgets::ShowInTreeWidget(list, tree);
  job(*lent);
}

}  // namespace gridkit::cli
