// SPDX-License-Identifier: MIT
// Any text as a report cell's amount: read without a crash, and never an
// amount without a digit.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gridkit/print/amount_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (gridkit::print::ReadsAsAmount(text) && std::none_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
      })) {
    __builtin_trap();
  }
  return 0;
}
