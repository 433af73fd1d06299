/*
 * Keeps a grid of rows × cols cells in one row-major vector, along with per-column widths and
 * alignments, per-row and per-column merge flags, and a current cell (row_, col_). Every size
 * change goes through Resize, which keeps the overlapping cells, extends or trims the per-row and
 * per-column vectors, and pulls the current cell back inside the grid. Cell, column and row
 * accessors check their index first and throw InvalidRowValue or InvalidColValue when it is out of
 * range. setRow and setCol fire RowColChange whenever a handler is set.
 */
#include "gridkit/host/grid/flex_grid_model.h"

#include <algorithm>

#include "gridkit/host/error.h"
#include "gridkit/host/grid/grid_errors.h"

namespace gridkit::host {

// Resize runs first because setFixedRows checks fixedRows against rows_, so it must see the new
// row count.
FlexGridModel::FlexGridModel(int32_t rows, int32_t cols, int32_t fixedRows) {
  Resize(rows, cols);
  setFixedRows(fixedRows);
}

void FlexGridModel::Resize(int32_t rows, int32_t cols) {
  if (rows < 0 || cols < 0) throw Error::Standard(err::kInvalidPropertyValue);
  // The product is taken in size_t, so 100000 × 100000 cells do not overflow int32_t.
  const auto size = static_cast<size_t>(rows) * static_cast<size_t>(cols);
  if (cols == cols_) {
    // Rows added or taken at the end leave every other cell where it is, so
    // a grid filled row by row grows in amortised constant time.
    cells_.resize(size);
  } else {
    // A new column count shifts every cell's index r * cols + c, so the overlapping top-left block
    // is moved into a fresh vector and any other cells start default. Going from 2×3 to 2×2, cell
    // (1,0) moves from index 3 to index 2.
    std::vector<FlexCell> cells(size);
    for (int32_t r = 0; r < std::min(rows, rows_); ++r) {
      for (int32_t c = 0; c < std::min(cols, cols_); ++c) {
        cells[static_cast<size_t>(r) * cols + c] =
            std::move(cells_[static_cast<size_t>(r) * cols_ + c]);
      }
    }
    cells_ = std::move(cells);
  }
  rows_ = rows;
  cols_ = cols;
  // Existing columns and rows keep their values, and only added ones take these defaults.
  colWidths_.resize(static_cast<size_t>(cols), kDefaultColWidth);
  colAlignments_.resize(static_cast<size_t>(cols), 9);
  mergeRows_.resize(static_cast<size_t>(rows), false);
  mergeCols_.resize(static_cast<size_t>(cols), false);
  // This moves the current cell inside the new bounds without firing RowColChange; for example,
  // row_ 7 in a grid cut to 5 rows becomes 4, and an empty grid leaves it at 0.
  if (row_ >= rows_) row_ = rows_ > 0 ? rows_ - 1 : 0;
  if (col_ >= cols_) col_ = cols_ > 0 ? cols_ - 1 : 0;
}

void FlexGridModel::setRows(int32_t rows) {
  // The row count may not drop below the fixed rows. A negative count with no fixed rows gets
  // through here and is rejected by Resize.
  if (rows < fixedRows_) throw Error::Standard(err::kInvalidPropertyValue);
  Resize(rows, cols_);
}

void FlexGridModel::setCols(int32_t cols) {
  Resize(rows_, cols);
}

void FlexGridModel::setFixedRows(int32_t fixedRows) {
  if (fixedRows < 0 || fixedRows > rows_) throw Error::Standard(err::kInvalidPropertyValue);
  fixedRows_ = fixedRows;
}

void FlexGridModel::CheckRow(int32_t row) const {
  if (row < 0 || row >= rows_) throw InvalidRowValue();
}

void FlexGridModel::CheckCol(int32_t col) const {
  if (col < 0 || col >= cols_) throw InvalidColValue();
}

void FlexGridModel::setRow(int32_t row) {
  CheckRow(row);
  row_ = row;
  if (events.RowColChange) events.RowColChange();
}

void FlexGridModel::setCol(int32_t col) {
  CheckCol(col);
  col_ = col;
  if (events.RowColChange) events.RowColChange();
}

// This writes to the current cell, so it throws through CellAt when the grid has no rows or
// columns.
void FlexGridModel::setCellAlignment(int16_t code) {
  CellAt(row_, col_).alignment = code;
}

FlexCell& FlexGridModel::CellAt(int32_t row, int32_t col) {
  CheckRow(row);
  CheckCol(col);
  return cells_[static_cast<size_t>(row) * cols_ + col];
}

const FlexCell& FlexGridModel::CellAt(int32_t row, int32_t col) const {
  CheckRow(row);
  CheckCol(col);
  return cells_[static_cast<size_t>(row) * cols_ + col];
}

std::string FlexGridModel::TextMatrix(int32_t row, int32_t col) const {
  return CellAt(row, col).text;
}

void FlexGridModel::setTextMatrix(int32_t row, int32_t col, std::string text) {
  CellAt(row, col).text = std::move(text);
}

int32_t FlexGridModel::ColWidth(int32_t col) const {
  CheckCol(col);
  return colWidths_[static_cast<size_t>(col)];
}

void FlexGridModel::setColWidth(int32_t col, int32_t twips) {
  CheckCol(col);
  // A negative width is stored as 0, and anything wider than kWidestColWidth is stored as that
  // limit.
  colWidths_[static_cast<size_t>(col)] = std::clamp(twips, 0, kWidestColWidth);
}

int16_t FlexGridModel::ColAlignment(int32_t col) const {
  CheckCol(col);
  return colAlignments_[static_cast<size_t>(col)];
}

void FlexGridModel::setColAlignment(int32_t col, int16_t code) {
  CheckCol(col);
  colAlignments_[static_cast<size_t>(col)] = code;
}

bool FlexGridModel::MergeRow(int32_t row) const {
  CheckRow(row);
  return mergeRows_[static_cast<size_t>(row)];
}

void FlexGridModel::setMergeRow(int32_t row, bool merge) {
  CheckRow(row);
  mergeRows_[static_cast<size_t>(row)] = merge;
}

bool FlexGridModel::MergeCol(int32_t col) const {
  CheckCol(col);
  return mergeCols_[static_cast<size_t>(col)];
}

void FlexGridModel::setMergeCol(int32_t col, bool merge) {
  CheckCol(col);
  mergeCols_[static_cast<size_t>(col)] = merge;
}

void FlexGridModel::setTopRow(int32_t row) {
  CheckRow(row);
  topRow_ = row;
  // Each call is appended to the history only while keepTopRowHistory_ is set, repeats included.
  if (keepTopRowHistory_) topRowHistory_.push_back(row);
}

// Only the text is emptied; alignments, widths, merge flags, size and the current cell stay as
// they are.
void FlexGridModel::Clear() {
  for (auto& cell : cells_)
    cell.text.clear();
}

}  // namespace gridkit::host
