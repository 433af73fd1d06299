// SPDX-License-Identifier: MIT
#pragma once
// count zeros, the blank decimals of a Float box; a negative count raises
// "Invalid procedure call or argument" (5), as the platform's String does.

#include <cstdint>
#include <string>

#include "gridkit/host/error.h"

namespace gridkit::entry {

inline std::string Zeros(int32_t count) {
  if (count < 0) throw host::Error::Standard(host::err::kInvalidCall);
  return std::string(static_cast<size_t>(count), '0');
}

}  // namespace gridkit::entry
