// SPDX-License-Identifier: MIT
// The KEYS of gridkit keys over any text: steps, or a usage error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gridkit/apps/common/app_errors.h"
#include "key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)gridkit::cli::ParseKeyScript(text);
  } catch (const gridkit::apps::UsageError&) {
  }
  return 0;
}
