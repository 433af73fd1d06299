// SPDX-License-Identifier: MIT
#pragma once
// A number with a fixed count of decimals, as the pattern "#0.00" shows it:
// at least one digit before the separator, no grouping, rounded half away
// from zero on the number's fifteen significant digits (2.675 gives 2.68,
// as the user reads the number, not as its binary value would round).

#include <string>
#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

GRIDKIT_HOST_EXPORT std::string FixedDecimalText(double value, int decimals,
                                                 std::string_view decimalSeparator = ".");

}  // namespace gridkit::host
