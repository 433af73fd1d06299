#include "lent_grid.h"

#include <QTableWidget>

#include "gridkit/platform/qtwidgets/table_widget_fill.h"
#include "gridkit/platform/qtwidgets/widget_session.h"

namespace gridkit::cli {

void WithLentGrid(Toolkit toolkit, host::FlexGridModel& grid,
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

}  // namespace gridkit::cli
