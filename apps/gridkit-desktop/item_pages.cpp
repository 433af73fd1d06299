// SPDX-License-Identifier: MIT
#include "item_pages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::desktop {

namespace {

constexpr const char* kCustomers =
    "SELECT code AS Code, name AS Name, city AS City, balance AS Balance, since AS Since "
    "FROM customers ORDER BY code";
constexpr const char* kSalesByProduct =
    "SELECT region, product, SUM(shipped), SUM(revenue) FROM sales "
    "GROUP BY region, product ORDER BY region, product";

// Builds a page with the grid above and the button below at its left edge. Stretch 1 gives the
// grid all the spare height. Reparenting moves the grid out of any page built earlier, so each
// grid shows only on the newest page. The connection uses page as its context, so action stops
// being called once the page is destroyed.
QWidget* Page(QWidget* grid, const QString& button, const std::function<void()>& action) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  grid->setParent(page);
  layout->addWidget(grid, 1);
  auto* row = new QHBoxLayout;
  auto* run = new QPushButton(button, page);
  QObject::connect(run, &QPushButton::clicked, page, action);
  row->addWidget(run);
  row->addStretch(1);
  layout->addLayout(row);
  return page;
}

// Columns from index 2 on hold numbers and are right-aligned. A total row is bold in every column.
QTreeWidgetItem* Item(const QStringList& texts, bool total) {
  auto* item = new QTreeWidgetItem(texts);
  for (int column = 2; column < texts.size(); ++column)
    item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  if (total) {
    for (int column = 0; column < texts.size(); ++column) {
      QFont font = item->font(column);
      font.setBold(true);
      item->setFont(column, font);
    }
  }
  return item;
}

}  // namespace

ItemPages::ItemPages(const std::string& database)
    : connection_("gridkit-desktop-pages"), database_(database) {
  // A connection with a name of its own keeps this read-only handle apart from Qt's default
  // connection and from any other connection the program opens.
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
  db.setDatabaseName(qt::ToQString(database));
  db.setConnectOptions("QSQLITE_OPEN_READONLY");
  db.open();

  model_ = std::make_unique<QSqlQueryModel>();
  // The query model keeps its query on this connection, which is why the destructor drops the
  // model before removing the connection.
  model_->setQuery(QSqlQuery(kCustomers, db));
  view_ = new QTableView;
  view_->setObjectName("CustomersView");
  view_->setModel(model_.get());
  view_->verticalHeader()->hide();
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->resizeColumnsToContents();
  customers_ = std::make_unique<qtwidgets::TableViewDataGrid>(view_);

  tree_ = new QTreeWidget;
  tree_->setObjectName("SalesList");
  tree_->setRootIsDecorated(false);
  tree_->setHeaderLabels({"Region", "Product", "Shipped", "Revenue"});
  for (int column : {2, 3})
    tree_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  // Rows come sorted by region, so each region's products are consecutive and a change of region
  // closes a group. For (North, A, 3, 10), (North, B, 2, 5.5) and (South, A, 1, 1), the list reads
  // North A, North B, "North total" 5 15.50, South A, "South total" 1 1.00.
  QSqlQuery sales(kSalesByProduct, db);
  QString region;
  qint64 shipped = 0;
  double revenue = 0;
  auto addTotal = [&] {
    // Region is empty before the first row, so no total comes ahead of the first region.
    if (region.isEmpty()) return;
    tree_->addTopLevelItem(Item(
        {region + " total", "", QString::number(shipped), QString::number(revenue, 'f', 2)}, true));
  };
  while (sales.next()) {
    if (sales.value(0).toString() != region) {
      addTotal();
      region = sales.value(0).toString();
      shipped = 0;
      revenue = 0;
    }
    shipped += sales.value(2).toLongLong();
    revenue += sales.value(3).toDouble();
    tree_->addTopLevelItem(Item({region, sales.value(1).toString(), sales.value(2).toString(),
                                 QString::number(sales.value(3).toDouble(), 'f', 2)},
                                false));
  }
  // Closes the last region, which no later change of region would close.
  addTotal();
  for (int column = 0; column < tree_->columnCount(); ++column)
    tree_->resizeColumnToContents(column);
  sales_ = std::make_unique<qtwidgets::TreeWidgetListView>(tree_);
}

// The adapter goes before the model it reads, and the model before the connection, because
// removing a connection that a query still uses makes Qt warn and stops those queries.
// database(connection_, false) fetches the handle without opening it again.
ItemPages::~ItemPages() {
  customers_.reset();
  model_.reset();
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
}

QWidget* ItemPages::DataGridPage(const QString& button, const std::function<void()>& action) {
  return Page(view_, button, action);
}

QWidget* ItemPages::ListViewPage(const QString& button, const std::function<void()>& action) {
  return Page(tree_, button, action);
}

}  // namespace gridkit::desktop
