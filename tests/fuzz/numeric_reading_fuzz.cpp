// SPDX-License-Identifier: MIT
// The numeric reading of any text: a number or 0, or Overflow; never more.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gridkit/host/error.h"
#include "gridkit/host/text/numeric_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)gridkit::host::ReadNumber(text);
  } catch (const gridkit::host::Error& error) {
    if (error.Number() != gridkit::host::err::kOverflow) __builtin_trap();
  }
  return 0;
}
