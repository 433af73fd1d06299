// SPDX-License-Identifier: MIT
#pragma once
// The one printer a host lends a report, as the printers it may choose: a
// QPrintDialog's printer, or the printer a QPrintPreviewDialog asks to be
// painted. Needs a GuiSession (or the host's own Qt GUI application).

#include <memory>
#include <string>

#include "gridkit/host/printer/printer.h"
#include "gridkit/platform/qt/qt_printer.h"
#include "gridkit/platform_qt_export.h"

class QPrinter;

namespace gridkit::qt {

/// The printers of a report drawn on a printer the host lends.
class GRIDKIT_PLATFORM_QT_EXPORT LentPrinters : public host::Printers {
 public:
  /// `device` stays the host's and must outlive the report; `name` is the
  /// device name the report chooses it by.
  LentPrinters(QPrinter& device, const std::string& name)
      : printer_(QtPrinter::OnDevice(device, name)) {}

  int32_t Count() const override { return 1; }
  host::Printer& Item(int32_t index) override;
  void SetCurrent(host::Printer& printer) override { current_ = &printer; }
  host::Printer& Current() override { return current_ ? *current_ : *printer_; }

 private:
  std::unique_ptr<QtPrinter> printer_;
  host::Printer* current_ = nullptr;
};

}  // namespace gridkit::qt
