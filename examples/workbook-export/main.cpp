// SPDX-License-Identifier: MIT
// Exports three of Qt's views to workbooks, with nobody watching:
//   - a QTableWidget, as a flexible grid (its header row bold);
//   - a QSqlQueryModel shown in a QTableView, as a data-bound grid walked
//     page by page through the rows in view;
//   - a QTreeWidget, as a list view.
// Each export returns gridkit::Result; a failure is printed, not shown.
//   workbook-export OUT_DIR      (QT_QPA_PLATFORM=offscreen without a display)

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <cstdio>

#include <gridkit/widgets/export_to_workbook.h>

namespace {

bool Report(const QString& path, const gridkit::Result& result) {
  if (result) {
    std::printf("%s\n", qPrintable(path));
    return true;
  }
  for (const gridkit::JobError& error : result.errors) {
    std::fprintf(stderr, "%s: error %d in %s: %s\n", qPrintable(path), error.number,
                 qPrintable(error.step), qPrintable(error.description));
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: workbook-export OUT_DIR\n");
    return 2;
  }
  QApplication application(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  bool ok = true;

  // A table the program fills itself.
  QTableWidget table(3, 3);
  table.setHorizontalHeaderLabels({"Product", "Units", "Revenue"});
  const char* sales[][3] = {
      {"Tea", "1234", "1,234.50"}, {"Cake", "12", "30.00"}, {"Jam", "7", "21.70"}};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col)
      table.setItem(row, col, new QTableWidgetItem(sales[row][col]));
  }
  ok &= Report(out + "/table.xlsx",
               gridkit::exportToWorkbook(&table, out + "/table.xlsx", "Sales", "December 2026"));

  // A query's records in a view, as a database program shows them.
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
  db.setDatabaseName(":memory:");
  db.open();
  QSqlQuery setup(db);
  setup.exec("CREATE TABLE customers (code TEXT, name TEXT, balance REAL)");
  for (int n = 1; n <= 40; ++n) {
    setup.exec(QString("INSERT INTO customers VALUES ('C%1', 'Customer %1', %2)")
                   .arg(n, 3, 10, QChar('0'))
                   .arg(n * 12.5));
  }
  QSqlQueryModel model;
  model.setQuery("SELECT code, name, balance FROM customers ORDER BY code", db);
  QTableView view;
  view.setModel(&model);
  view.resize(480, 300);  // the data grid is walked a window of rows at a time
  ok &= Report(out + "/customers.xlsx",
               gridkit::exportToWorkbook(&view, out + "/customers.xlsx", "Customers"));

  // A report-style tree of items and sub-items.
  QTreeWidget tree;
  tree.setHeaderLabels({"Region", "Revenue"});
  for (const auto& [region, revenue] : {std::pair{"North", "6702.50"}, {"South", "5255.50"}})
    new QTreeWidgetItem(&tree, QStringList{region, revenue});
  ok &= Report(out + "/regions.xlsx",
               gridkit::exportToWorkbook(&tree, out + "/regions.xlsx", "Revenue by region"));
  return ok ? 0 : 1;
}
