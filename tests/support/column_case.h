// SPDX-License-Identifier: MIT
#pragma once
// One column of a typed-columns table: its declared type, a value written
// into it, and the field type, declared size and value a record set gives.

#include <cstdint>

#include "gridkit/host/variant.h"

namespace gridkit::test_support {

struct ColumnCase {
  const char* declared;
  const char* literal;
  int32_t type;
  int32_t size;
  host::Variant value;
};

}  // namespace gridkit::test_support
