// SPDX-License-Identifier: MIT
#include "gridkit/export/alignment_codes.h"

#include <array>

#include "gridkit/host/spreadsheet/worksheet.h"

namespace gridkit::sheet {

namespace xl = host::xl;

// Codes outside 0..8 return nothing, so general (9) and negative codes leave the column's
// alignment alone, and the divisions below index the three-entry tables only with 0, 1 or 2.
std::optional<SheetAlignment> FlexAlignment(int16_t colAlignment) {
  if (colAlignment < 0 || colAlignment > 8) return std::nullopt;
  constexpr std::array<int32_t, 3> kHorizontal{xl::kLeft, xl::kCenter, xl::kRight};
  constexpr std::array<int32_t, 3> kVertical{xl::kTop, xl::kCenter, xl::kBottom};
  // The quotient picks the horizontal and the remainder the vertical: code 5 gives 5 / 3 = 1
  // (centre) and 5 % 3 = 2 (bottom).
  return SheetAlignment{kHorizontal[static_cast<size_t>(colAlignment / 3)],
                        kVertical[static_cast<size_t>(colAlignment % 3)]};
}

std::optional<SheetAlignment> DataGridAlignment(int16_t alignment) {
  switch (alignment) {
    case 0:
      return SheetAlignment{xl::kLeft, xl::kBottom};
    case 1:
      return SheetAlignment{xl::kRight, xl::kBottom};
    case 2:
      return SheetAlignment{xl::kCenter, xl::kBottom};
    default:
      return std::nullopt;
  }
}

SheetAlignment ListAlignment(int16_t alignment) {
  switch (alignment) {
    case 1:
      return {xl::kRight, xl::kBottom};
    case 2:
      return {xl::kCenter, xl::kBottom};
    default:
      // Unlike the other two mappings, no code is rejected here: 0 and every unknown code fall
      // back to left.
      return {xl::kLeft, xl::kBottom};
  }
}

}  // namespace gridkit::sheet
