// SPDX-License-Identifier: MIT
#include "gridkit/widgets/export_to_workbook.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <memory>

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qt/cell_text_measure.h"
#include "gridkit/platform/qt/regional_settings_qt.h"
#include "gridkit/platform/qtwidgets/item_view_flex_grid.h"
#include "gridkit/platform/qtwidgets/table_view_data_grid.h"
#include "gridkit/platform/qtwidgets/table_widget_flex_grid.h"
#include "gridkit/platform/qtwidgets/tree_widget_list_view.h"
#include "gridkit/platform/xlsx/xlsx_save.h"
#include "job_messages.h"

namespace gridkit {

namespace widgets {

namespace {

// One export into a spreadsheet that saves its workbook at path when shown,
// reading typed texts under the user's regional settings.
struct WorkbookJob {
  // Members are initialised in declaration order. regional and messages must come before
  // spreadsheets and posting, which use them; reordering the fields would hand them uninitialised
  // members.
  explicit WorkbookJob(const QString& path)
      : regional(qt::RegionalSettingsForLocale({})),
        spreadsheets({.regional = regional, .measure = qt::CellTextMeasure()},
                     xlsx::SaveOnShow(path.toStdString())),
        posting(spreadsheets.Factory(), messages, regional) {}

  host::RegionalSettings regional;
  UnwatchedMessages messages;
  engine::InProcessSpreadsheets spreadsheets;
  sheet::ExcelPosting posting;
};

}  // namespace
}  // namespace widgets

Result exportToWorkbook(QAbstractItemView* view, const QString& path, const QString& head1,
                        const QString& head2) {
  // A null view returns NoView before any job exists or any file is touched.
  if (view == nullptr) return widgets::NoView();
  widgets::WorkbookJob job(path);
  const std::string h1 = head1.toStdString();
  const std::string h2 = head2.toStdString();
  // QTableWidget derives from QTableView, so it must be tested before the QTableView branch, or it
  // would export as a data grid.
  if (auto* table = qobject_cast<QTableWidget*>(view)) {
    qtwidgets::TableWidgetFlexGrid grid(table);
    // The header row is bold only when the horizontal header is visible; a hidden header exports
    // as an ordinary row.
    grid.setHeaderRow(!table->horizontalHeader()->isHidden());
    job.posting.setArgFG(&grid);
    job.posting.FlexGridToExcel(h1, h2);
  } else if (auto* tree = qobject_cast<QTreeWidget*>(view)) {
    qtwidgets::TreeWidgetListView list(tree);
    job.posting.setArgLV(&list);
    job.posting.ListViewToExcel(h1, h2);
  } else if (auto* tableView = qobject_cast<QTableView*>(view)) {
    qtwidgets::TableViewDataGrid grid(tableView);
    job.posting.setArgDG(&grid);
    job.posting.DataGridToExcel(h1, h2);
  } else {
    // Other views, such as a QListView or QTreeView, fall back to exporting their model as a
    // flexible grid. A view with no model then returns NoView.
    return exportToWorkbook(view->model(), path, head1, head2);
  }
  // The result carries only the errors the posting collected; no message box has been shown.
  return widgets::ResultOf(job.posting.LastErrors());
}

Result exportToWorkbook(QAbstractItemModel* model, const QString& path, const QString& head1,
                        const QString& head2) {
  if (model == nullptr) return widgets::NoView();
  // The grid adapter reads a model through a view; this one is never shown.
  QTableView view;
  view.setModel(model);
  widgets::WorkbookJob job(path);
  qtwidgets::ItemViewFlexGrid grid(&view);
  // Unlike the view overload, the model's horizontal header always becomes the header row.
  grid.setHeaderRow(true);
  job.posting.setArgFG(&grid);
  job.posting.FlexGridToExcel(head1.toStdString(), head2.toStdString());
  return widgets::ResultOf(job.posting.LastErrors());
}

}  // namespace gridkit
