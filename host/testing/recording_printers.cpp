// SPDX-License-Identifier: MIT
#include "gridkit/host/testing/recording_printers.h"

#include "gridkit/host/error.h"

namespace gridkit::host {

Printer& RecordingPrinters::Add(std::unique_ptr<Printer> printer) {
  // The list owns the printer. The returned reference survives later adds, since only the owning
  // pointer moves. Adding does not make the printer current.
  printers_.push_back(std::move(printer));
  return *printers_.back();
}

Printer& RecordingPrinters::Item(int32_t index) {
  if (index < 0 || index >= Count()) throw Error::Standard(err::kSubscriptOutOfRange);
  return *printers_[static_cast<size_t>(index)];
}

Printer& RecordingPrinters::Current() {
  // Raises the object-not-set error until SetCurrent has run.
  if (!current_) throw Error::Standard(err::kObjectNotSet);
  return *current_;
}

}  // namespace gridkit::host
