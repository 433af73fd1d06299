// SPDX-License-Identifier: MIT
// A JSON grid description from any text: a grid, or an input error that
// names the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/grid_json_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)gridkit::apps::ReadGridJson(text, "fuzz.json");
  } catch (const gridkit::apps::InputError& error) {
    if (std::string_view(error.what()).rfind("fuzz.json: ", 0) != 0) __builtin_trap();
  }
  return 0;
}
