// SPDX-License-Identifier: MIT
#pragma once
// The sheet alignment that a grid column's alignment code stands for.

#include <cstdint>
#include <optional>

namespace gridkit::sheet {

struct SheetAlignment {
  int32_t horizontal;
  int32_t vertical;
};

// A flexible grid's ColAlignment 0..8 (left, centre, right by threes, with
// top, centre, bottom); nothing for general (9) and other codes.
std::optional<SheetAlignment> FlexAlignment(int16_t colAlignment);

// A data grid column's Alignment: 0 left, 1 right, 2 centre, at the bottom;
// nothing for general (3) and other codes.
std::optional<SheetAlignment> DataGridAlignment(int16_t alignment);

// A list view header's Alignment: 1 right, 2 centre, anything else left; at
// the bottom.
SheetAlignment ListAlignment(int16_t alignment);

}  // namespace gridkit::sheet
