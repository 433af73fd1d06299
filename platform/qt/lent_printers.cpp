// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/lent_printers.h"

#include "gridkit/host/error.h"

namespace gridkit::qt {

// Only index 0 exists, matching Count(). Any other index raises subscript out of range.
host::Printer& LentPrinters::Item(int32_t index) {
  if (index != 0) throw host::Error::Standard(host::err::kSubscriptOutOfRange);
  return *printer_;
}

}  // namespace gridkit::qt
