// SPDX-License-Identifier: MIT
#include "gridkit/entry/number/field_format.h"

#include <algorithm>

#include "gridkit/entry/number/spaces.h"
#include "gridkit/host/text/fixed_decimal_text.h"

namespace gridkit::entry {

std::string FormatField(double value, int64_t width, int32_t places) {
  const bool decimals = places >= 1;
  // The pattern's spaces stand before its "0" (and "0." with the decimals).
  const int64_t lead = decimals ? width - places - 2 : width - 1;
  const std::string field = Spaces(lead) + host::FixedDecimalText(value, decimals ? places : 0);
  // Only spaces, digits, the sign and the point: one byte per character.
  return field.substr(field.size() - std::min(field.size(), static_cast<size_t>(width)));
}

}  // namespace gridkit::entry
