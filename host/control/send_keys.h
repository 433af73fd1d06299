// SPDX-License-Identifier: MIT
#pragma once
// The SendKeys syntax: characters stand for themselves; "{name}" is a named
// key and "{name n}" repeats it; "+", "^" and "%" hold Shift, Ctrl and Alt
// for the next key or a "( )" group; "~" is Enter; "{+}", "{(}", "{{}" ...
// type the sign itself.

#include <string_view>
#include <vector>

#include "gridkit/host/control/key_codes.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// Raises "Invalid procedure call or argument" (5) for an unknown name, an
/// unclosed brace or group, or a repeat count above 10,000.
GRIDKIT_HOST_EXPORT std::vector<Keystroke> ParseSendKeys(std::string_view keys);

}  // namespace gridkit::host
