// SPDX-License-Identifier: MIT
// A table view over a model (a query model above all) lent as a data-bound
// grid: its window is the rows in view, and Scroll scrolls it.

#include "gridkit/platform/qtwidgets/table_view_data_grid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>

#include "support/error_of.h"

namespace gridkit::qtwidgets {
namespace {

using test_support::ErrorOf;

class TableViewDataGridTest : public ::testing::Test {
 protected:
  // There are 35 rows of code "C<r>" and amount r × 1.5, so row 2 of the amount column reads "3".
  TableViewDataGridTest() : model(kRecords, 2) {
    model.setHorizontalHeaderLabels({"Code", "Amount"});
    for (int r = 0; r < kRecords; ++r) {
      model.setItem(r, 0, new QStandardItem(QString("C%1").arg(r)));
      auto* amount = new QStandardItem(QString::number(r * 1.5));
      // Only the amount cells carry an alignment; the code column has none and reads back as 3.
      amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      model.setItem(r, 1, amount);
    }
    view.setModel(&model);
    // Rows are 20 pixels high, so 200 pixels plus the header and the two frame widths hold exactly
    // ten rows.
    view.verticalHeader()->setDefaultSectionSize(20);
    // Ten rows in view.
    view.resize(300, 200 + view.horizontalHeader()->sizeHint().height() + 2 * view.frameWidth());
  }

  // 35 is not a multiple of ten, so a scroll to the end stops with 25 as the first row in view.
  static constexpr int kRecords = 35;
  QStandardItemModel model;
  QTableView view;
};

TEST_F(TableViewDataGridTest, ColumnsCaptionsWidthsAndAlignments) {
  TableViewDataGrid grid(&view);
  EXPECT_TRUE(grid.ColumnHeaders());
  view.horizontalHeader()->hide();
  EXPECT_FALSE(grid.ColumnHeaders());
  EXPECT_EQ(grid.Columns().Count(), 2);
  EXPECT_EQ(grid.Columns().Item(0).Caption(), "Code");
  EXPECT_EQ(grid.Columns().Item(0).Alignment(), 3);  // none of its own: general
  EXPECT_EQ(grid.Columns().Item(1).Alignment(), 1);
  // Half an inch in pixels reads back as 720 twips, at 1440 twips to the inch.
  view.setColumnWidth(1, view.logicalDpiX() / 2);
  EXPECT_EQ(grid.Columns().Item(1).Width(), 720);
  EXPECT_EQ(ErrorOf([&] { grid.Columns().Item(2); }), 9);
}

TEST_F(TableViewDataGridTest, TheWindowScrollsAndStopsAtTheLastRecords) {
  TableViewDataGrid grid(&view);
  EXPECT_EQ(grid.ApproxCount(), kRecords);
  EXPECT_EQ(grid.VisibleRows(), 10);
  grid.setCol(1);
  grid.setRow(2);
  EXPECT_EQ(grid.Text(), "3");
  grid.Scroll(0, 10);
  EXPECT_EQ(grid.FirstInView(), 10);
  grid.setCol(0);
  EXPECT_EQ(grid.Text(), "C10");
  // A scroll far past the end is clamped: 35 − 10 = 25 is the first row in view, and ten rows stay
  // visible.
  grid.Scroll(0, 100);
  EXPECT_EQ(grid.FirstInView(), kRecords - 10);
  EXPECT_EQ(grid.VisibleRows(), 10);
  // Scrolling back by the whole count is clamped at the top row.
  grid.Scroll(0, -grid.ApproxCount());
  EXPECT_EQ(grid.FirstInView(), 0);
  // Row 10 lies outside the ten-row window and column 2 past the two columns; each raises its own
  // error number.
  EXPECT_EQ(ErrorOf([&] { grid.setRow(10); }), 6148);
  EXPECT_EQ(ErrorOf([&] { grid.setCol(2); }), 6147);
}

// The database, query and model live in an inner block so they are destroyed before removeDatabase
// drops the named connection.
TEST(TableViewDataGridQueryTest, AQueryModelIsFetchedWholeToBeCounted) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "data-grid-test");
    db.setDatabaseName(":memory:");
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec("CREATE TABLE t (n INTEGER)"));
    // One transaction around the thousand inserts commits them all together.
    db.transaction();
    query.prepare("INSERT INTO t VALUES (?)");
    for (int n = 0; n < 1000; ++n) {
      query.addBindValue(n);
      query.exec();
    }
    db.commit();
    QSqlQueryModel model;
    model.setQuery("SELECT n FROM t ORDER BY n", db);
    QTableView view;
    view.setModel(&model);
    TableViewDataGrid grid(&view);
    // A query model fetches its rows in batches; the full 1000 shows that the grid counted every
    // row, not the first batch.
    EXPECT_EQ(grid.ApproxCount(), 1000);
    grid.Scroll(0, 2000);
    grid.setCol(0);
    // The view is never resized, so the bottom row of the window is found from VisibleRows; after
    // a scroll to the end it holds 999.
    grid.setRow(static_cast<int16_t>(grid.VisibleRows() - 1));
    EXPECT_EQ(grid.Text(), "999");
  }
  QSqlDatabase::removeDatabase("data-grid-test");
}

}  // namespace
}  // namespace gridkit::qtwidgets
