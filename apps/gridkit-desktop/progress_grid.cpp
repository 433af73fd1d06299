// SPDX-License-Identifier: MIT
#include "progress_grid.h"

#include <algorithm>

namespace gridkit::desktop {

ProgressGrid::ProgressGrid(host::FlexGrid& grid, progress::Mirvalo& bar,
                           std::function<void()> shown)
    : grid_(grid), bar_(bar), shown_(std::move(shown)) {}

void ProgressGrid::Start() {
  bar_.setValue(0);
  bar_.setMax(std::max(1, grid_.Rows()));
  if (shown_) shown_();
}

void ProgressGrid::Finish() {
  bar_.setValue(bar_.Max());
  if (shown_) shown_();
}

void ProgressGrid::setRow(int32_t row) {
  grid_.setRow(row);
  Reached(row);
}

std::string ProgressGrid::TextMatrix(int32_t row, int32_t col) const {
  Reached(row);
  return grid_.TextMatrix(row, col);
}

// Only a row further on moves the bar, and only a whole percent more is
// shown, so that the window repaints a hundred times at most.
void ProgressGrid::Reached(int32_t row) const {
  const int32_t done = std::min(row + 1, bar_.Max());
  if (done <= bar_.Value()) return;
  const int64_t before = int64_t{bar_.Value()} * 100 / bar_.Max();
  bar_.setValue(done);
  if (shown_ && int64_t{done} * 100 / bar_.Max() != before) shown_();
}

}  // namespace gridkit::desktop
