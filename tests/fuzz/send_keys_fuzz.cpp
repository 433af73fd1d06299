// SPDX-License-Identifier: MIT
// The SendKeys syntax over any text: keystrokes, or error 5.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gridkit/host/control/send_keys.h"
#include "gridkit/host/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)gridkit::host::ParseSendKeys(text);
  } catch (const gridkit::host::Error& error) {
    if (error.Number() != gridkit::host::err::kInvalidCall) __builtin_trap();
  }
  return 0;
}
