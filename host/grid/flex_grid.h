// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gridkit/host/std_font.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// The widest column a grid takes, in twips: 694 inches, fewer pixels than a
/// Qt header section may have at any screen's resolution up to 1,500 dpi.
inline constexpr int32_t kWidestColWidth = 1'000'000;

/// The host's flexible grid, as the components read and drive it. Rows and
/// columns are 0-based, fixed rows first; widths are in twips.
class GRIDKIT_HOST_EXPORT FlexGrid {
 public:
  /// The grid's events, raised to its host's handlers.
  struct Events {
    ///@{
    /// An event of the grid, named as the platform names it: a click, a typed character, the
    /// current cell moved.
    std::function<void()> Click;
    std::function<void(int16_t& KeyAscii)> KeyPress;
    std::function<void()> RowColChange;
    ///@}
  };

  virtual ~FlexGrid() = default;

  /// The number of rows, fixed rows included.
  virtual int32_t Rows() const = 0;
  /// Setting Rows to r + 1 adds row r.
  virtual void setRows(int32_t rows) = 0;
  ///@{
  /// The number of columns.
  virtual int32_t Cols() const = 0;
  virtual void setCols(int32_t cols) = 0;
  ///@}
  /// The number of fixed (header) rows at the top.
  virtual int32_t FixedRows() const = 0;

  ///@{
  /// The current cell; setting Row or Col raises RowColChange.
  virtual int32_t Row() const = 0;
  virtual void setRow(int32_t row) = 0;
  ///@}
  ///@{
  /// The current column.
  virtual int32_t Col() const = 0;
  virtual void setCol(int32_t col) = 0;
  ///@}

  /// The current cell's text and look. Colours are the cell's own, 0 when it
  /// has none.
  virtual std::string Text() const = 0;
  /// Whether the current cell is bold.
  virtual bool CellFontBold() const = 0;
  /// Whether the current cell is italic.
  virtual bool CellFontItalic() const = 0;
  /// The current cell's own text colour (OLE_COLOR), 0 when it has none.
  virtual uint32_t CellForeColor() const = 0;
  /// The current cell's own background colour (OLE_COLOR), 0 when it has none.
  virtual uint32_t CellBackColor() const = 0;
  /// Alignment of the current cell.
  virtual void setCellAlignment(int16_t code) = 0;

  ///@{
  /// The text of a cell.
  virtual std::string TextMatrix(int32_t row, int32_t col) const = 0;
  virtual void setTextMatrix(int32_t row, int32_t col, std::string text) = 0;
  ///@}

  /// The first row from fromRow on whose text in col starts with prefix, or
  /// -1. A grid that holds its texts answers without a copy of each; this
  /// one reads them through TextMatrix.
  virtual int32_t FindRowStartingWith(int32_t col, std::string_view prefix, int32_t fromRow) const {
    for (int32_t r = fromRow; r < Rows(); ++r) {
      if (TextMatrix(r, col).starts_with(prefix)) return r;
    }
    return -1;
  }

  /// A column's width in twips.
  virtual int32_t ColWidth(int32_t col) const = 0;
  /// A width is taken within 0 (hidden) and kWidestColWidth, the widest every
  /// toolkit can show.
  virtual void setColWidth(int32_t col, int32_t twips) = 0;
  ///@{
  /// 0..8: left, centre, right (by threes) with top, centre, bottom; 9 general.
  virtual int16_t ColAlignment(int32_t col) const = 0;
  virtual void setColAlignment(int32_t col, int16_t code) = 0;
  ///@}

  /// Whether equal neighbouring texts of the row show as one merged cell.
  virtual bool MergeRow(int32_t row) const = 0;
  /// Whether equal neighbouring texts down the column show as one merged cell.
  virtual bool MergeCol(int32_t col) const = 0;

  ///@{
  /// The row at the top of the scrolling part of the view; the first row
  /// below the fixed rows until the grid is scrolled.
  virtual int32_t TopRow() const = 0;
  virtual void setTopRow(int32_t row) = 0;
  ///@}
  /// Whether the view follows the scroll bar while it is dragged.
  virtual void setScrollTrack(bool track) = 0;

  /// Empties every cell's text; the counts stay.
  virtual void Clear() = 0;

  /// The grid's font.
  virtual const StdFont& Font() const = 0;
  /// The grid's text colour (OLE_COLOR).
  virtual uint32_t ForeColor() const = 0;

  /// The handlers the host sets for the grid's events.
  Events events;
};

}  // namespace gridkit::host
