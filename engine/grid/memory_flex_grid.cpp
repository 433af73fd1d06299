// SPDX-License-Identifier: MIT
#include "gridkit/engine/grid/memory_flex_grid.h"

#include <algorithm>

#include "gridkit/host/error.h"
#include "gridkit/host/grid/grid_errors.h"

namespace gridkit::engine {

// Resize runs first because setFixedRows checks against rows_, which stays 0 until Resize sets it;
// for the default 2 by 2 grid with 1 fixed row, the check then passes against 2 rows.
MemoryFlexGrid::MemoryFlexGrid(int32_t rows, int32_t cols, int32_t fixedRows) {
  Resize(rows, cols);
  setFixedRows(fixedRows);
}

void MemoryFlexGrid::Resize(int32_t rows, int32_t cols) {
  // Negative sizes throw; zero is allowed and leaves no cells at all.
  if (rows < 0 || cols < 0) throw Error::Standard(err::kInvalidPropertyValue);
  const auto size = static_cast<size_t>(rows) * static_cast<size_t>(cols);
  // Cells are stored row-major at r * cols_ + c, so with the column count unchanged, only the tail
  // of the vector grows or shrinks.
  if (cols == cols_) {
    // Rows added or taken at the end leave every other cell where it is, so
    // a grid filled row by row grows in amortised constant time.
    cells_.resize(size);
  } else {
    // A change in column count moves every cell's index, so the overlapping rectangle is moved
    // into a new vector; for 3 by 2 to 3 by 3, cell (1,1) goes from index 3 to index 4, and new
    // cells start default.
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
  // Added columns get the default width, alignment 9 and no merge; a smaller grid drops the
  // trailing entries.
  colWidths_.resize(static_cast<size_t>(cols), kDefaultColWidth);
  colAlignments_.resize(static_cast<size_t>(cols), 9);
  mergeRows_.resize(static_cast<size_t>(rows), false);
  mergeCols_.resize(static_cast<size_t>(cols), false);
  // Keeps the current cell inside the grid; an empty grid leaves 0, so reading the current cell
  // then throws from CheckRow or CheckCol.
  if (row_ >= rows_) row_ = rows_ > 0 ? rows_ - 1 : 0;
  if (col_ >= cols_) col_ = cols_ > 0 ? cols_ - 1 : 0;
}

void MemoryFlexGrid::setRows(int32_t rows) {
  // Rows cannot drop below the fixed rows, while setCols has no such limit.
  if (rows < fixedRows_) throw Error::Standard(err::kInvalidPropertyValue);
  Resize(rows, cols_);
}

void MemoryFlexGrid::setCols(int32_t cols) {
  Resize(rows_, cols);
}

void MemoryFlexGrid::setFixedRows(int32_t fixedRows) {
  if (fixedRows < 0 || fixedRows > rows_) throw Error::Standard(err::kInvalidPropertyValue);
  fixedRows_ = fixedRows;
}

void MemoryFlexGrid::CheckRow(int32_t row) const {
  if (row < 0 || row >= rows_) throw InvalidRowValue();
}

void MemoryFlexGrid::CheckCol(int32_t col) const {
  if (col < 0 || col >= cols_) throw InvalidColValue();
}

void MemoryFlexGrid::setRow(int32_t row) {
  CheckRow(row);
  row_ = row;
  // RowColChange is raised on every valid set, even when the row does not change.
  if (events.RowColChange) events.RowColChange();
}

void MemoryFlexGrid::setCol(int32_t col) {
  CheckCol(col);
  col_ = col;
  if (events.RowColChange) events.RowColChange();
}

// Acts on the current cell, so it throws when the grid has no cells.
void MemoryFlexGrid::setCellAlignment(int16_t code) {
  CellAt(row_, col_).alignment = code;
}

FlexCell& MemoryFlexGrid::CellAt(int32_t row, int32_t col) {
  CheckRow(row);
  CheckCol(col);
  return cells_[static_cast<size_t>(row) * cols_ + col];
}

const FlexCell& MemoryFlexGrid::CellAt(int32_t row, int32_t col) const {
  CheckRow(row);
  CheckCol(col);
  return cells_[static_cast<size_t>(row) * cols_ + col];
}

std::string MemoryFlexGrid::TextMatrix(int32_t row, int32_t col) const {
  return CellAt(row, col).text;
}

int32_t MemoryFlexGrid::FindRowStartingWith(int32_t col, std::string_view prefix,
                                            int32_t fromRow) const {
  CheckCol(col);
  // A negative fromRow starts at 0, and fixed rows are searched like any other; the first matching
  // row at or after the start is returned, or -1 if none matches.
  for (int32_t r = std::max(fromRow, 0); r < rows_; ++r) {
    if (cells_[static_cast<size_t>(r) * static_cast<size_t>(cols_) + static_cast<size_t>(col)]
            .text.starts_with(prefix)) {
      return r;
    }
  }
  return -1;
}

void MemoryFlexGrid::setTextMatrix(int32_t row, int32_t col, std::string text) {
  CellAt(row, col).text = std::move(text);
}

int32_t MemoryFlexGrid::ColWidth(int32_t col) const {
  CheckCol(col);
  return colWidths_[static_cast<size_t>(col)];
}

void MemoryFlexGrid::setColWidth(int32_t col, int32_t twips) {
  CheckCol(col);
  // The width is clamped, so a negative width becomes 0 and a very large one becomes
  // kWidestColWidth.
  colWidths_[static_cast<size_t>(col)] = std::clamp(twips, 0, kWidestColWidth);
}

int16_t MemoryFlexGrid::ColAlignment(int32_t col) const {
  CheckCol(col);
  return colAlignments_[static_cast<size_t>(col)];
}

void MemoryFlexGrid::setColAlignment(int32_t col, int16_t code) {
  CheckCol(col);
  colAlignments_[static_cast<size_t>(col)] = code;
}

bool MemoryFlexGrid::MergeRow(int32_t row) const {
  CheckRow(row);
  return mergeRows_[static_cast<size_t>(row)];
}

void MemoryFlexGrid::setMergeRow(int32_t row, bool merge) {
  CheckRow(row);
  mergeRows_[static_cast<size_t>(row)] = merge;
}

bool MemoryFlexGrid::MergeCol(int32_t col) const {
  CheckCol(col);
  return mergeCols_[static_cast<size_t>(col)];
}

void MemoryFlexGrid::setMergeCol(int32_t col, bool merge) {
  CheckCol(col);
  mergeCols_[static_cast<size_t>(col)] = merge;
}

void MemoryFlexGrid::setTopRow(int32_t row) {
  CheckRow(row);
  // topRow_ stays -1 until the first set, and until then TopRow reports the first row after the
  // fixed rows.
  topRow_ = row;
  // Each set is recorded, repeats included, but only while keeping is on.
  if (keepTopRowHistory_) topRowHistory_.push_back(row);
}

// Only the texts are emptied; bold, italic, colours, alignment, widths and merge flags stay.
void MemoryFlexGrid::Clear() {
  for (auto& cell : cells_)
    cell.text.clear();
}

}  // namespace gridkit::engine
