// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QTableView>
#include <deque>

#include "gridkit/host/grid/data_grid.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// A table view over any model (a QSqlQueryModel above all) lent as a
/// data-bound grid: the visible window is the rows the view shows whole, and
/// Scroll scrolls the view, stopping once the last records are in view. A
/// model that fetches in batches is fetched whole when the records are
/// counted.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT TableViewDataGrid : public host::DataGrid,
                                                            private host::DataGridColumns {
 public:
  /// Lends the view as a data-bound grid; the view must outlive the adapter.
  explicit TableViewDataGrid(QTableView* view);

  bool ColumnHeaders() const override;
  host::DataGridColumns& Columns() override { return *this; }
  void setCol(int16_t col) override;
  void setRow(int16_t row) override;
  std::string Text() const override;
  int32_t ApproxCount() const override;
  int32_t VisibleRows() const override;
  void Scroll(int32_t cols, int32_t rows) override;
  const host::StdFont& Font() const override;
  uint32_t ForeColor() const override;

  /// The record at the top of the view (0-based).
  int32_t FirstInView() const { return top_; }

 private:
  class Column : public host::DataGridColumn {
   public:
    Column(const TableViewDataGrid& grid, int32_t index) : grid_(&grid), index_(index) {}
    std::string Caption() const override;
    int32_t Width() const override;
    int16_t Alignment() const override;

   private:
    const TableViewDataGrid* grid_;
    int32_t index_;
  };

  int32_t Count() const override;
  host::DataGridColumn& Item(int32_t index) override;
  QAbstractItemModel& Model() const;
  /// Rows the viewport shows whole, at least one.
  int32_t WindowRows() const;

  QPointer<QTableView> view_;
  std::deque<Column> columns_;
  int32_t top_ = 0;
  int16_t row_ = 0;
  int16_t col_ = 0;
  mutable host::StdFont font_;
};

}  // namespace gridkit::qtwidgets
