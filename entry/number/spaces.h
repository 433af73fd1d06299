// SPDX-License-Identifier: MIT
#pragma once
// count spaces; a negative count raises "Invalid procedure call or argument"
// (5), as the platform's Space does. A field is a line of a text box: more
// than 65,535 characters raise "Out of memory" (7) rather than fill the
// memory with blanks.

#include <cstdint>
#include <string>

#include "gridkit/host/error.h"

namespace gridkit::entry {

inline constexpr int64_t kLongestField = 65535;

inline std::string Spaces(int64_t count) {
  if (count < 0) throw host::Error::Standard(host::err::kInvalidCall);
  if (count > kLongestField) throw host::Error::Standard(host::err::kOutOfMemory);
  return std::string(static_cast<size_t>(count), ' ');
}

}  // namespace gridkit::entry
