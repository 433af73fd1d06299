// SPDX-License-Identifier: MIT
#pragma once
// What gridkit reads at most: grids no larger than a sheet holds, files no
// larger than 2 GiB and nothing but regular files, so that a small input
// (a 30-byte JSON asking for five million columns, /dev/zero, a recursive
// query without end) cannot make unbounded work.

#include <cstdint>
#include <string>

#include "gridkit/host/spreadsheet/cell_area.h"
#include "gridkit/host/text/column_letters.h"

namespace gridkit::apps {

inline constexpr int64_t kMostInputBytes = int64_t{2} << 30;
inline constexpr int32_t kMostGridRows = host::kLastSheetRow;
inline constexpr int32_t kMostGridCols = host::kLastSheetColumn;
// Every cell of the grid is held in memory (about 50 bytes an empty one):
// 20 million cells is a sheet of a million rows by 20 columns.
inline constexpr int64_t kMostGridCells = 20'000'000;

// Raise InputError naming the source and the limit when rows or columns
// exceed what a sheet holds.
void CheckGridRows(int64_t rows, const std::string& source);
void CheckGridCols(int64_t cols, const std::string& source);
void CheckGridCells(int64_t rows, int64_t cols, const std::string& source);

}  // namespace gridkit::apps
