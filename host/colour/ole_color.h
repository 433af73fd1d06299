// SPDX-License-Identifier: MIT
#pragma once
// OLE_COLOR values: 0x00BBGGRR, or 0x80000000 plus a system colour index.

#include <cstdint>

#include "gridkit/host_export.h"

namespace gridkit::host {

inline constexpr uint32_t kSystemColorFlag = 0x80000000;

/// The system colours the controls and grids take by default.
inline constexpr uint32_t kWindowBackgroundColor = kSystemColorFlag | 5;
inline constexpr uint32_t kWindowTextColor = kSystemColorFlag | 8;
inline constexpr uint32_t kButtonFaceColor = kSystemColorFlag | 15;
inline constexpr uint32_t kButtonTextColor = kSystemColorFlag | 18;

inline bool IsSystemColor(uint32_t oleColor) {
  return (oleColor & kSystemColorFlag) != 0;
}

/// The colour as a signed 32-bit integer with the same bits, as controls save
/// it where they keep colours as 32-bit numbers (0x80000005 is -2147483643).
inline int32_t OleColorAsLong(uint32_t oleColor) {
  return static_cast<int32_t>(oleColor);
}

/// The colour as 0xRRGGBB; system colours take the standard desktop scheme
/// (window text black, window background white, ...).
GRIDKIT_HOST_EXPORT uint32_t OleColorToRgb(uint32_t oleColor);

}  // namespace gridkit::host
