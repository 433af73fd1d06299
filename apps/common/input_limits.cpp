// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/input_limits.h"

#include "gridkit/apps/common/app_errors.h"

namespace gridkit::apps {

// Exactly kMostGridRows rows pass, and one more fails; the column check below works the same way.
void CheckGridRows(int64_t rows, const std::string& source) {
  if (rows > kMostGridRows) {
    throw InputError(source + ": more than " + std::to_string(kMostGridRows) +
                     " rows, the most a sheet holds");
  }
}

void CheckGridCols(int64_t cols, const std::string& source) {
  if (cols > kMostGridCols) {
    throw InputError(source + ": more than " + std::to_string(kMostGridCols) +
                     " columns, the most a sheet holds");
  }
}

// The product is taken in int64_t. At the limit, 1,000,000 rows by 20 columns is exactly
// 20,000,000 cells and passes, while 1,000,001 rows by 20 is 20,000,020 cells and fails.
void CheckGridCells(int64_t rows, int64_t cols, const std::string& source) {
  if (rows * cols > kMostGridCells) {
    throw InputError(source + ": a grid of " + std::to_string(rows) + " rows by " +
                     std::to_string(cols) + " columns is more than " +
                     std::to_string(kMostGridCells) + " cells, the most gridkit reads");
  }
}

}  // namespace gridkit::apps
