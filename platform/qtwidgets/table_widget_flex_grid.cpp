// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/table_widget_flex_grid.h"

namespace gridkit::qtwidgets {

TableWidgetFlexGrid::TableWidgetFlexGrid(QTableWidget* table)
    : ItemViewFlexGrid(table), table_(table) {}

void TableWidgetFlexGrid::ResizeModel(int32_t rows, int32_t cols) {
  const int had = table_->columnCount();
  table_->setRowCount(rows);
  table_->setColumnCount(cols);
  // A table widget keeps a header text only in an item of its own: new
  // columns get one, showing the number the header showed.
  for (int col = had; col < cols; ++col) {
    if (!table_->horizontalHeaderItem(col))
      table_->setHorizontalHeaderItem(col, new QTableWidgetItem(QString::number(col + 1)));
  }
}

QVariant TableWidgetFlexGrid::CellData(int32_t modelRow, int32_t col, int role) const {
  const QTableWidgetItem* item = table_->item(modelRow, col);
  return item ? item->data(role) : QVariant();
}

}  // namespace gridkit::qtwidgets
