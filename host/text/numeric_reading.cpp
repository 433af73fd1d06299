// SPDX-License-Identifier: MIT
#include "gridkit/host/text/numeric_reading.h"

#include <string>

#include "gridkit/host/error.h"
#include "gridkit/host/text/blanks.h"
#include "gridkit/host/text/number_scan.h"

namespace gridkit::host {

// Blanks are dropped before the scan, so "1 2.5" is scanned as "12.5". When no number is found the
// result is 0, and only an overflowing value raises an error.
double ReadNumber(std::string_view text) {
  std::string packed;
  packed.reserve(text.size());
  for (char c : text) {
    if (!IsBlank(c)) packed.push_back(c);
  }
  const NumberScan scan = ScanNumber(packed);
  if (!scan.Found()) return 0;
  const NumberValue number = ValueOfScan(packed, scan);
  if (number.range == NumberRange::Overflow) throw Error::Standard(err::kOverflow);
  return number.value;
}

}  // namespace gridkit::host
