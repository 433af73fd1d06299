// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/qt_printers.h"

#include <QPrinterInfo>

#include "gridkit/host/error.h"
#include "gridkit/platform/qt/gui_session.h"

namespace gridkit::qt {

// Throws without a GUI session before Qt is asked for printers. Machine queues come in the order
// QPrinterInfo gives, and the PDF printer is appended last, which lets Pdf() take back().
QtPrinters::QtPrinters() {
  RequireGuiSession();
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
    printers_.push_back(QtPrinter::System(info.printerName().toStdString()));
  }
  printers_.push_back(QtPrinter::Pdf());
}

// Only the exact alias "PDF" is redirected, and only while no machine queue bears that name; every
// other name comes back unchanged.
std::string QtPrinters::Resolve(const std::string& name) const {
  return name == kPdfPrinterAlias && !HasQueue(name) ? kBuiltInPdfPrinterName : name;
}

bool QtPrinters::HasQueue(const std::string& name) const {
  // The PDF printer is skipped, so its device name never counts as a machine queue.
  for (const auto& printer : printers_) {
    if (!printer->IsPdf() && printer->DeviceName() == name) return true;
  }
  return false;
}

host::Printer& QtPrinters::Item(int32_t index) {
  // Negative indexes and indexes at or past Count() both raise the subscript error.
  if (index < 0 || index >= Count()) throw host::Error::Standard(host::err::kSubscriptOutOfRange);
  return *printers_[static_cast<size_t>(index)];
}

host::Printer& QtPrinters::Current() {
  // Reading Current before any SetCurrent raises object-not-set.
  if (!current_) throw host::Error::Standard(host::err::kObjectNotSet);
  return *current_;
}

}  // namespace gridkit::qt
