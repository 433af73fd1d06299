// SPDX-License-Identifier: MIT
#pragma once
// The pieces of a key script (gridkit keys' syntax, and the person's script
// in a dialog): characters that stand for themselves, and names in braces.
// "{}}" is the closing brace itself; otherwise a name ends at the first "}".

#include <string_view>
#include <vector>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// One token of a key script: a character typed as it stands, or a key named in braces.
struct GRIDKIT_HOST_EXPORT KeyScriptToken {
  /// Whether the token was written in braces.
  bool braced = false;
  char32_t character = 0;  ///< when not braced
  std::string_view name;   ///< when braced: what stands between the braces
};

/// Raises "Invalid procedure call or argument" (5), "KEYS: the brace of '...'
/// is not closed", for a brace without its end. The names point into keys.
GRIDKIT_HOST_EXPORT std::vector<KeyScriptToken> SplitKeyScript(std::string_view keys);

}  // namespace gridkit::host
