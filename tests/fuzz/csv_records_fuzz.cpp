// SPDX-License-Identifier: MIT
// The CSV reader over any bytes: records to the end, whatever the quoting.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "gridkit/host/text/csv_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  gridkit::host::CsvRecords records(input);
  size_t fields = 0;
  while (auto record = records.Next())
    fields += record->size();
  // Every byte yields at most one field.
  if (fields > size + 1) __builtin_trap();
  return 0;
}
