// SPDX-License-Identifier: MIT
// How the spreadsheet takes any typed text, under day-first and month-first
// settings: a kind and a number, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/spreadsheet/typed_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  gridkit::host::RegionalSettings settings = gridkit::host::RegionalSettings::Default();
  (void)gridkit::host::InterpretTypedInput(text, settings);
  settings.dateOrder = gridkit::host::DateOrder::MonthDayYear;
  (void)gridkit::host::InterpretTypedInput(text, settings);
  return 0;
}
