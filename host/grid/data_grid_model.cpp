/*
 * Serves a DataGrid from columns and records held in memory, with a scrollable view: top_ is the
 * record at view position 0, and row_ and col_ pick the current cell within the view. Scroll moves
 * top_ and resets row_, VisibleRows shrinks near the end, setRow is bounded by it, and Text reads
 * record top_ + row_.
 */
#include "gridkit/host/grid/data_grid_model.h"

#include <algorithm>

#include "gridkit/host/error.h"
#include "gridkit/host/grid/grid_errors.h"

namespace gridkit::host {

DataGridModel::DataGridModel(std::vector<DataGridColumnInfo> columns,
                             std::vector<std::vector<std::string>> records, int32_t visibleRows)
    : records_(std::move(records)), visibleRows_(visibleRows) {
  for (auto& info : columns)
    columns_.emplace_back(std::move(info));
}

DataGridColumn& DataGridModel::Item(int32_t index) {
  if (index < 0 || index >= Count()) throw Error::Standard(err::kSubscriptOutOfRange);
  return columns_[static_cast<size_t>(index)];
}

int32_t DataGridModel::VisibleRows() const {
  // With visibleRows_ 10 and top_ 20 of 25 records, 5 rows show.
  return std::min(visibleRows_, ApproxCount() - top_);
}

void DataGridModel::setCol(int16_t col) {
  if (col < 0 || col >= Count()) throw InvalidColumnIndex();
  col_ = col;
}

void DataGridModel::setRow(int16_t row) {
  if (row < 0 || row >= VisibleRows()) throw InvalidRowNumber();
  row_ = row;
}

std::string DataGridModel::Text() const {
  // With no record in view there is no current cell to read.
  if (top_ + row_ >= ApproxCount()) throw InvalidRowNumber();
  const auto& record = records_[static_cast<size_t>(top_ + row_)];
  // A record shorter than the current column reads as empty.
  return static_cast<size_t>(col_) < record.size() ? record[static_cast<size_t>(col_)] : "";
}

void DataGridModel::Scroll(int32_t /*cols*/, int32_t rows) {
  // The view stops once the last records are in view.
  const int32_t lastTop = std::max(0, ApproxCount() - visibleRows_);
  // Columns are ignored; for 25 records and 10 visible, top_ stays within 0..15.
  top_ = std::clamp(top_ + rows, 0, lastTop);
  row_ = 0;
}

}  // namespace gridkit::host
