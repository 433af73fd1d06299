// SPDX-License-Identifier: MIT
#pragma once
// The cell address the fill gives grid cell (row, col), both 0-based: a
// letter prefix (none below column 26, then A, B ... by groups of 26), the
// letter within the group, and row + 1. Columns 0 to 701 get A ... ZZ; from
// 702 on the prefix runs past Z and the address names no cell.

#include <cstdint>
#include <string>

namespace gridkit::sheet {

std::string FillAddress(int16_t row, int16_t col);

}  // namespace gridkit::sheet
