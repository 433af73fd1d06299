// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "gridkit/host/printer/printer.h"
#include "gridkit/host_testing_export.h"

namespace gridkit::host {

/// The installed printers of a test or a command line: printers added in
/// order, owned here, and the current one.
class GRIDKIT_HOST_TESTING_EXPORT RecordingPrinters : public Printers {
 public:
  /// Takes the printer into the list, last; returns it.
  Printer& Add(std::unique_ptr<Printer> printer);

  int32_t Count() const override { return static_cast<int32_t>(printers_.size()); }
  Printer& Item(int32_t index) override;
  void SetCurrent(Printer& printer) override { current_ = &printer; }
  Printer& Current() override;

 private:
  std::vector<std::unique_ptr<Printer>> printers_;
  Printer* current_ = nullptr;
};

}  // namespace gridkit::host
