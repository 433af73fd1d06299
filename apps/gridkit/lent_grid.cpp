#include "lent_grid.h"

#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

#include "gridkit/platform/qtwidgets/item_view_fill.h"
#include "gridkit/platform/qtwidgets/table_widget_fill.h"
#include "gridkit/platform/qtwidgets/widget_session.h"

namespace gridkit::cli {

void WithLentGrid(Toolkit toolkit, engine::MemoryFlexGrid& grid,
                  const std::function<void(host::FlexGrid&)>& job) {
  if (toolkit == Toolkit::Headless) {
    job(grid);
    return;
  }
  const qt::WidgetSession session;
  QTableWidget table;
  const auto lent = qt::ShowInTableWidget(grid, table);
  job(*lent);
}

void WithLentDataGrid(Toolkit toolkit, engine::MemoryDataGrid& grid,
                      const std::function<void(host::DataGrid&)>& job) {
  if (toolkit == Toolkit::Headless) {
    job(grid);
    return;
  }
  const qt::WidgetSession session;
  QTableView view;
  const auto lent = qt::ShowInTableView(grid, view);
  job(*lent);
}

void WithLentListView(Toolkit toolkit, engine::MemoryListView& list,
                      const std::function<void(host::ListView&)>& job) {
  if (toolkit == Toolkit::Headless) {
    job(list);
    return;
  }
  const qt::WidgetSession session;
  QTreeWidget tree;
  const auto lent = qt::ShowInTreeWidget(list, tree);
  job(*lent);
}

}  // namespace gridkit::cli
