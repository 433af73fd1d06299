// SPDX-License-Identifier: MIT
#include "gridkit/platform/xlsx/classic_numbers.h"

namespace gridkit::xlsx {

ClassicNumbers::ClassicNumbers() {
  // The thread's other categories (message texts, character classes) stay.
  locale_t current = duplocale(uselocale(nullptr));
  if (current == nullptr) return;
  classic_ = newlocale(LC_NUMERIC_MASK, "C", current);
  if (classic_ == nullptr) {
    freelocale(current);
    return;
  }
  previous_ = uselocale(classic_);
}

ClassicNumbers::~ClassicNumbers() {
  if (classic_ == nullptr) return;
  uselocale(previous_);
  freelocale(classic_);
}

}  // namespace gridkit::xlsx
