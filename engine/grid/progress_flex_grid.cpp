// SPDX-License-Identifier: MIT
#include "gridkit/engine/grid/progress_flex_grid.h"

#include <algorithm>

namespace gridkit::engine {

ProgressFlexGrid::ProgressFlexGrid(host::FlexGrid& grid, Progress progress)
    : grid_(grid), progress_(std::move(progress)) {}

void ProgressFlexGrid::Start() {
  rows_ = std::max(1, grid_.Rows());
  reached_ = 0;
  if (progress_) progress_(0, rows_);
}

void ProgressFlexGrid::Finish() {
  reached_ = rows_;
  if (progress_) progress_(rows_, rows_);
}

void ProgressFlexGrid::setRow(int32_t row) {
  grid_.setRow(row);
  Reached(row);
}

std::string ProgressFlexGrid::TextMatrix(int32_t row, int32_t col) const {
  Reached(row);
  return grid_.TextMatrix(row, col);
}

// Only a row further on counts, and only a whole percent more is told, so
// that a window repaints a hundred times at most.
void ProgressFlexGrid::Reached(int32_t row) const {
  const int32_t done = std::min(row + 1, rows_);
  if (done <= reached_) return;
  const int64_t before = int64_t{reached_} * 100 / rows_;
  reached_ = done;
  if (progress_ && int64_t{done} * 100 / rows_ != before) progress_(done, rows_);
}

}  // namespace gridkit::engine
