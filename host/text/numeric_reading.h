// SPDX-License-Identifier: MIT
#pragma once
// The numeric reading of a text: blanks are ignored wherever they stand, the
// longest leading part that forms a decimal number ("." as the point) is
// taken, and a text with no such part reads as 0.

#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// A number too small for a double reads as 0; one beyond the range of a
/// double raises "Overflow".
GRIDKIT_HOST_EXPORT double ReadNumber(std::string_view text);

}  // namespace gridkit::host
