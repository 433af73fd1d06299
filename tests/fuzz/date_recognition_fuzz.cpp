// SPDX-License-Identifier: MIT
// Date and time recognition of any text under the three date orders.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gridkit/host/regional/date_recognition.h"
#include "gridkit/host/regional/regional_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  gridkit::host::RegionalSettings settings = gridkit::host::RegionalSettings::Default();
  for (auto order : {gridkit::host::DateOrder::DayMonthYear, gridkit::host::DateOrder::MonthDayYear,
                     gridkit::host::DateOrder::YearMonthDay}) {
    settings.dateOrder = order;
    (void)gridkit::host::RecognizeDateTime(text, settings);
  }
  return 0;
}
