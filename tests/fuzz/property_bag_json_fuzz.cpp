// SPDX-License-Identifier: MIT
// Saved properties from any text: a bag that writes itself back and reads
// back the same, or the kit's own error (380), never the JSON library's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using gridkit::host::PropertyBag;
  try {
    const PropertyBag bag = PropertyBag::FromJson(text);
    const std::string json = bag.ToJson();
    const PropertyBag again = PropertyBag::FromJson(json);
    if (again.ToJson() != json) __builtin_trap();
  } catch (const gridkit::host::Error& error) {
    if (error.Number() != gridkit::host::err::kInvalidPropertyValue) __builtin_trap();
  }
  return 0;
}
