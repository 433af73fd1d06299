// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gridkit/host/printer/printer.h"
#include "gridkit/platform/qt/qt_printer.h"
#include "gridkit/platform_qt_export.h"

namespace gridkit::qt {

/// The machine's printers in the system's order, then the built-in PDF
/// printer, whose output file the host sets with SetPdfOutput. Needs a
/// GuiSession (or the host's own Qt GUI application).
class GRIDKIT_PLATFORM_QT_EXPORT QtPrinters : public host::Printers {
 public:
  /// Lists the printers now; raises a printer error without a GUI session.
  QtPrinters();

  int32_t Count() const override { return static_cast<int32_t>(printers_.size()); }
  host::Printer& Item(int32_t index) override;
  void SetCurrent(host::Printer& printer) override { current_ = &printer; }
  host::Printer& Current() override;

  /// The built-in PDF printer, listed last.
  QtPrinter& Pdf() { return *printers_.back(); }
  /// The device name a host's printer name stands for: the alias "PDF" is
  /// the built-in printer unless a queue of the machine is named so.
  std::string Resolve(const std::string& name) const;
  /// Whether a queue of the machine has this name.
  bool HasQueue(const std::string& name) const;
  /// Where the PDF printer writes its next document.
  void SetPdfOutput(std::string path) { Pdf().setOutputFile(std::move(path)); }

 private:
  std::vector<std::unique_ptr<QtPrinter>> printers_;
  host::Printer* current_ = nullptr;
};

}  // namespace gridkit::qt
