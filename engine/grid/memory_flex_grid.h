// SPDX-License-Identifier: MIT
#pragma once
// An in-memory flexible grid: cell texts and looks, column widths and
// alignments, merge flags, fixed rows, current cell and top row.

#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/grid/flex_grid.h"

namespace gridkit::engine {

/// A cell of an in-memory flexible grid: its text and look.
struct GRIDKIT_ENGINE_EXPORT FlexCell {
  /// The text.
  std::string text;
  /// Bold.
  bool bold = false;
  /// Italic.
  bool italic = false;
  uint32_t foreColor = 0;  ///< 0: none of its own
  /// <the cell's own background colour; 0: none of its own
  uint32_t backColor = 0;
  /// The alignment code (0-8, 9 general).
  int16_t alignment = 9;
};

/// A flexible grid held in memory: the grid the command line and the tests fill, and the one a host
/// without a grid of its own lends.
class GRIDKIT_ENGINE_EXPORT MemoryFlexGrid : public host::FlexGrid {
 public:
  /// A column's width until set, in twips.
  static constexpr int32_t kDefaultColWidth = 960;

  /// A grid of rows and columns, the first fixedRows fixed.
  MemoryFlexGrid(int32_t rows = 2, int32_t cols = 2, int32_t fixedRows = 1);

  int32_t Rows() const override { return rows_; }
  void setRows(int32_t rows) override;
  int32_t Cols() const override { return cols_; }
  void setCols(int32_t cols) override;
  int32_t FixedRows() const override { return fixedRows_; }
  /// Sets the number of fixed rows (at most Rows).
  void setFixedRows(int32_t fixedRows);

  int32_t Row() const override { return row_; }
  void setRow(int32_t row) override;
  int32_t Col() const override { return col_; }
  void setCol(int32_t col) override;

  std::string Text() const override { return CurrentCell().text; }
  bool CellFontBold() const override { return CurrentCell().bold; }
  bool CellFontItalic() const override { return CurrentCell().italic; }
  uint32_t CellForeColor() const override { return CurrentCell().foreColor; }
  uint32_t CellBackColor() const override { return CurrentCell().backColor; }
  void setCellAlignment(int16_t code) override;

  std::string TextMatrix(int32_t row, int32_t col) const override;
  void setTextMatrix(int32_t row, int32_t col, std::string text) override;
  int32_t FindRowStartingWith(int32_t col, std::string_view prefix, int32_t fromRow) const override;

  int32_t ColWidth(int32_t col) const override;
  void setColWidth(int32_t col, int32_t twips) override;
  int16_t ColAlignment(int32_t col) const override;
  void setColAlignment(int32_t col, int16_t code) override;

  bool MergeRow(int32_t row) const override;
  /// Sets whether equal neighbouring texts of the row merge.
  void setMergeRow(int32_t row, bool merge);
  bool MergeCol(int32_t col) const override;
  /// Sets whether equal neighbouring texts down the column merge.
  void setMergeCol(int32_t col, bool merge);

  void setTopRow(int32_t row) override;
  int32_t TopRow() const override { return topRow_ >= 0 ? topRow_ : fixedRows_; }
  void setScrollTrack(bool track) override { scrollTrack_ = track; }
  /// Whether the view follows the scroll bar while dragged.
  bool ScrollTrack() const { return scrollTrack_; }

  void Clear() override;

  const StdFont& Font() const override { return font_; }
  /// Sets the grid's font.
  void setFont(const StdFont& font) { font_ = font; }
  uint32_t ForeColor() const override { return foreColor_; }
  /// Sets the grid's text colour (OLE_COLOR).
  void setForeColor(uint32_t color) { foreColor_ = color; }

  /// Direct access to a cell's look, for hosts and tests that fill the grid.
  FlexCell& CellAt(int32_t row, int32_t col);
  /// A cell's text and look.
  const FlexCell& CellAt(int32_t row, int32_t col) const;

  /// Every TopRow the grid was scrolled to, in order.
  const std::vector<int32_t>& TopRowHistory() const { return topRowHistory_; }
  /// Keeps every TopRow scrolled to, for TopRowHistory.
  void setKeepTopRowHistory(bool keep) { keepTopRowHistory_ = keep; }

 private:
  const FlexCell& CurrentCell() const { return CellAt(row_, col_); }
  void CheckRow(int32_t row) const;
  void CheckCol(int32_t col) const;
  void Resize(int32_t rows, int32_t cols);

  int32_t rows_ = 0;
  int32_t cols_ = 0;
  int32_t fixedRows_ = 0;
  int32_t row_ = 0;
  int32_t col_ = 0;
  int32_t topRow_ = -1;  ///< not scrolled yet
  bool scrollTrack_ = false;
  bool keepTopRowHistory_ = false;
  std::vector<FlexCell> cells_;  ///< row-major
  std::vector<int32_t> colWidths_;
  std::vector<int16_t> colAlignments_;
  std::vector<bool> mergeRows_;
  std::vector<bool> mergeCols_;
  std::vector<int32_t> topRowHistory_;
  StdFont font_{"Arial", 8};
  uint32_t foreColor_ = kWindowTextColor;
};

}  // namespace gridkit::engine
