// SPDX-License-Identifier: MIT
#pragma once
// Whether a cell text is an amount, which a report shows as "#" characters
// rather than cut when it does not fit its column (a cut amount would read
// as a different one): after trimming blanks, an optional sign and an
// optional currency sign ($, €, £), digits whole or grouped by commas in
// threes, optionally a point and decimals, an optional trailing percent
// sign; or such an amount in brackets.

#include <string_view>

namespace gridkit::print {

bool ReadsAsAmount(std::string_view text);

}  // namespace gridkit::print
