// SPDX-License-Identifier: MIT
#pragma once

#include <QTableWidget>

#include "gridkit/platform/qtwidgets/item_view_flex_grid.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// A QTableWidget lent as a flexible grid (see ItemViewFlexGrid). Rows and
/// columns are set through the table's own counts, and a text written into
/// a cell without an item creates one; columns the grid adds get header
/// items, so that their header row takes texts.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT TableWidgetFlexGrid : public ItemViewFlexGrid {
 public:
  /// Lends the table as a flexible grid; the table must outlive the adapter.
  explicit TableWidgetFlexGrid(QTableWidget* table);

  /// The table lent.
  QTableWidget* Table() const { return table_; }

 protected:
  void ResizeModel(int32_t rows, int32_t cols) override;
  QVariant CellData(int32_t modelRow, int32_t col, int role) const override;

 private:
  QTableWidget* table_;
};

}  // namespace gridkit::qtwidgets
