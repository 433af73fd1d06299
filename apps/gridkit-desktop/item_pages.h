// SPDX-License-Identifier: MIT
#pragma once
// gridkit-desktop's pages of the kit's other grids, over the sample
// database: the customers in a QTableView over a QSqlQueryModel (a data-bound
// grid) and the sales by region and product in a report-style QTreeWidget
// (a list view), each lent to the exporter by its adapter.

#include <QSqlQueryModel>
#include <QString>
#include <QTableView>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>

#include "gridkit/platform/qtwidgets/table_view_data_grid.h"
#include "gridkit/platform/qtwidgets/tree_widget_list_view.h"

namespace gridkit::desktop {

class ItemPages {
 public:
  // Reads the database read-only through a connection of its own, which
  // lives as long as the pages.
  explicit ItemPages(const std::string& database);
  ~ItemPages();
  ItemPages(const ItemPages&) = delete;
  ItemPages& operator=(const ItemPages&) = delete;

  // The pages; each holds its grid and a button that runs action.
  QWidget* DataGridPage(const QString& button, const std::function<void()>& action);
  QWidget* ListViewPage(const QString& button, const std::function<void()>& action);

  // The grids as the kit sees them.
  host::DataGrid& Customers() { return *customers_; }
  host::ListView& Sales() { return *sales_; }

 private:
  QString connection_;
  std::unique_ptr<QSqlQueryModel> model_;
  QTableView* view_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  std::unique_ptr<qtwidgets::TableViewDataGrid> customers_;
  std::unique_ptr<qtwidgets::TreeWidgetListView> sales_;
  std::string database_;
};

}  // namespace gridkit::desktop
