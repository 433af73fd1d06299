// SPDX-License-Identifier: MIT
#pragma once
// An in-memory data-bound grid over a table of records.

#include <string>
#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/grid/data_grid.h"

namespace gridkit::engine {

/// A column of an in-memory data grid.
struct GRIDKIT_ENGINE_EXPORT DataGridColumnInfo {
  /// The caption.
  std::string caption;
  /// The width in twips.
  int32_t width = 1500;
  /// 0 left, 1 right, 2 centre, 3 general.
  int16_t alignment = 3;
};

/// A data-bound grid held in memory: columns, records of texts and a window of visible rows that
/// the reader scrolls.
class GRIDKIT_ENGINE_EXPORT MemoryDataGrid : public host::DataGrid, private host::DataGridColumns {
 public:
  /// A grid of these columns and records whose window shows visibleRows rows.
  MemoryDataGrid(std::vector<DataGridColumnInfo> columns,
                 std::vector<std::vector<std::string>> records, int32_t visibleRows);

  bool ColumnHeaders() const override { return columnHeaders_; }
  /// Shows or hides the caption row.
  void setColumnHeaders(bool shown) { columnHeaders_ = shown; }
  DataGridColumns& Columns() override { return *this; }
  void setCol(int16_t col) override;
  void setRow(int16_t row) override;
  std::string Text() const override;
  int32_t ApproxCount() const override { return static_cast<int32_t>(records_.size()); }
  int32_t VisibleRows() const override;
  void Scroll(int32_t cols, int32_t rows) override;
  const StdFont& Font() const override { return font_; }
  /// Sets the grid's font.
  void setFont(const StdFont& font) { font_ = font; }
  uint32_t ForeColor() const override { return foreColor_; }
  /// Sets the grid's text colour (OLE_COLOR).
  void setForeColor(uint32_t color) { foreColor_ = color; }

  /// The record at the top of the view (0-based).
  int32_t FirstInView() const { return top_; }

  ///@{
  /// Whether scrolling stops once the last records fill the view (as a data
  /// grid does); without, the last record can scroll up to the top.
  bool ClampsScroll() const { return clampsScroll_; }
  void setClampsScroll(bool clamps) { clampsScroll_ = clamps; }
  ///@}
  /// The rows the window has room for, records or not.
  int32_t WindowRows() const { return visibleRows_; }
  /// The records, each a text per column.
  const std::vector<std::vector<std::string>>& Records() const { return records_; }
  /// The columns as given.
  std::vector<DataGridColumnInfo> ColumnInfos() const;

 private:
  class Column : public host::DataGridColumn {
   public:
    explicit Column(DataGridColumnInfo info) : info_(std::move(info)) {}
    const DataGridColumnInfo& Info() const { return info_; }
    std::string Caption() const override { return info_.caption; }
    int32_t Width() const override { return info_.width; }
    int16_t Alignment() const override { return info_.alignment; }

   private:
    DataGridColumnInfo info_;
  };

  int32_t Count() const override { return static_cast<int32_t>(columns_.size()); }
  DataGridColumn& Item(int32_t index) override;

  std::vector<Column> columns_;
  std::vector<std::vector<std::string>> records_;
  int32_t visibleRows_;
  bool columnHeaders_ = true;
  bool clampsScroll_ = true;
  int32_t top_ = 0;
  int16_t row_ = 0;
  int16_t col_ = 0;
  StdFont font_{"Arial", 8};
  uint32_t foreColor_ = kWindowTextColor;
};

}  // namespace gridkit::engine
