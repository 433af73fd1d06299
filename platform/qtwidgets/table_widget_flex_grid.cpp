#include "gridkit/platform/qtwidgets/table_widget_flex_grid.h"

namespace gridkit::qt {

TableWidgetFlexGrid::TableWidgetFlexGrid(QTableWidget* table)
    : ItemViewFlexGrid(table), table_(table) {}

void TableWidgetFlexGrid::ResizeModel(int32_t rows, int32_t cols) {
  table_->setRowCount(rows);
  table_->setColumnCount(cols);
}

QVariant TableWidgetFlexGrid::CellData(int32_t modelRow, int32_t col, int role) const {
  const QTableWidgetItem* item = table_->item(modelRow, col);
  return item ? item->data(role) : QVariant();
}

}  // namespace gridkit::qt
