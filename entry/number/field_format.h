// SPDX-License-Identifier: MIT
#pragma once
// The number box's field: a value written right-aligned in a fixed width,
// with a set count of decimals.

#include <cstdint>
#include <string>

#include "gridkit/numbers_export.h"

namespace gridkit::entry {

/// Spaces, the integer part (at least one digit, a minus sign directly before
/// it), then, when places is 1 or more, the point and exactly places decimals
/// rounded half away from zero as the number is written in decimal; the
/// rightmost width characters of that. A field too narrow for its pattern
/// (width below places + 2, or below 1 without decimals) raises "Invalid
/// procedure call or argument" (5).
GRIDKIT_NUMBERS_EXPORT std::string FormatField(double value, int64_t width, int32_t places);

}  // namespace gridkit::entry
