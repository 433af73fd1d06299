// SPDX-License-Identifier: MIT
#pragma once
// The host's data-bound grid: it shows a window of VisibleRows records out of
// ApproxCount, addressed by their position in the view.

#include <cstdint>
#include <string>

#include "gridkit/host/std_font.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// A column of a data-bound grid.
class GRIDKIT_HOST_EXPORT DataGridColumn {
 public:
  virtual ~DataGridColumn() = default;
  /// The column's caption.
  virtual std::string Caption() const = 0;
  virtual int32_t Width() const = 0;      ///< twips
  virtual int16_t Alignment() const = 0;  ///< 0 left, 1 right, 2 centre, 3 general
};

/// The columns of a data-bound grid.
class GRIDKIT_HOST_EXPORT DataGridColumns {
 public:
  virtual ~DataGridColumns() = default;
  /// The number of columns.
  virtual int32_t Count() const = 0;
  virtual DataGridColumn& Item(int32_t index) = 0;  ///< 0-based
};

/// The host's data-bound grid, as the export reads it: a window of rows in view over the records,
/// scrolled by the reader.
class GRIDKIT_HOST_EXPORT DataGrid {
 public:
  virtual ~DataGrid() = default;
  /// Whether the caption row is shown.
  virtual bool ColumnHeaders() const = 0;
  /// The grid's columns.
  virtual DataGridColumns& Columns() = 0;
  /// Makes a column current (0-based).
  virtual void setCol(int16_t col) = 0;
  /// Row counts from the first row in view.
  virtual void setRow(int16_t row) = 0;
  /// The current cell's text.
  virtual std::string Text() const = 0;
  /// The number of records, as far as the grid knows it.
  virtual int32_t ApproxCount() const = 0;
  /// The number of rows the view shows at once.
  virtual int32_t VisibleRows() const = 0;
  /// Moves the view; it stops once the last records are in view.
  virtual void Scroll(int32_t cols, int32_t rows) = 0;
  /// The grid's font.
  virtual const StdFont& Font() const = 0;
  /// The grid's text colour (OLE_COLOR).
  virtual uint32_t ForeColor() const = 0;
};

}  // namespace gridkit::host
