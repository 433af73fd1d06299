// SPDX-License-Identifier: MIT
#include "gridkit/engine/grid/memory_data_grid.h"

#include <algorithm>

#include "gridkit/host/error.h"
#include "gridkit/host/grid/grid_errors.h"

namespace gridkit::engine {

MemoryDataGrid::MemoryDataGrid(std::vector<DataGridColumnInfo> columns,
                               std::vector<std::vector<std::string>> records, int32_t visibleRows)
    : records_(std::move(records)), visibleRows_(visibleRows) {
  for (auto& info : columns)
    columns_.emplace_back(std::move(info));
}

DataGridColumn& MemoryDataGrid::Item(int32_t index) {
  if (index < 0 || index >= Count()) throw Error::Standard(err::kSubscriptOutOfRange);
  return columns_[static_cast<size_t>(index)];
}

std::vector<DataGridColumnInfo> MemoryDataGrid::ColumnInfos() const {
  std::vector<DataGridColumnInfo> infos;
  for (const Column& column : columns_)
    infos.push_back(column.Info());
  return infos;
}

int32_t MemoryDataGrid::VisibleRows() const {
  return std::max(0, std::min(visibleRows_, ApproxCount() - top_));
}

void MemoryDataGrid::setCol(int16_t col) {
  if (col < 0 || col >= Count()) throw InvalidColumnIndex();
  col_ = col;
}

void MemoryDataGrid::setRow(int16_t row) {
  // A window too small to show a whole row still has its top record.
  if (row < 0 || row >= std::max(VisibleRows(), 1) || top_ + row >= ApproxCount()) {
    throw InvalidRowNumber();
  }
  row_ = row;
}

std::string MemoryDataGrid::Text() const {
  // With no record in view there is no current cell to read.
  if (top_ + row_ >= ApproxCount()) throw InvalidRowNumber();
  const auto& record = records_[static_cast<size_t>(top_ + row_)];
  return static_cast<size_t>(col_) < record.size() ? record[static_cast<size_t>(col_)] : "";
}

void MemoryDataGrid::Scroll(int32_t /*cols*/, int32_t rows) {
  // A clamping view stops once the last records are in view; another stops
  // with the last record at the top.
  const int32_t lastTop = std::max(0, ApproxCount() - (clampsScroll_ ? visibleRows_ : 1));
  top_ = std::clamp(top_ + rows, 0, lastTop);
  row_ = 0;
}

}  // namespace gridkit::engine
