// SPDX-License-Identifier: MIT
#pragma once
// Where the decimal point stands in an entry box's text: the 1-based
// character position of the first ".", 0 when there is none.

#include <cstdint>
#include <string_view>

namespace gridkit::entry {

int32_t PointPosition(std::string_view text);

}  // namespace gridkit::entry
