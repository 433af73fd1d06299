// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine/spreadsheet/in_process_application.h"
#include "gridkit/engine_export.h"

namespace gridkit::engine {

/// Starts in-process spreadsheet applications for the components and keeps
/// each one, so that the host (or a test) finds them after the component has
/// dropped its reference.
class GRIDKIT_ENGINE_EXPORT InProcessSpreadsheets {
 public:
  /// Starts applications with these options, each shown through onShow.
  explicit InProcessSpreadsheets(InProcessOptions options = {}, ShowHandler onShow = {});

  /// The factory to hand to a component.
  SpreadsheetFactory Factory();
  /// Starts a new application and keeps it.
  std::shared_ptr<InProcessApplication> Start();

  /// While set, starting raises "ActiveX component can't create object", as
  /// on a machine without the application.
  void setUnavailable(bool unavailable) { unavailable_ = unavailable; }

  /// Every application started, in order.
  const std::vector<std::shared_ptr<InProcessApplication>>& Started() const { return started_; }
  /// The application started last.
  InProcessApplication& Last() const;

 private:
  InProcessOptions options_;
  ShowHandler onShow_;
  bool unavailable_ = false;
  std::vector<std::shared_ptr<InProcessApplication>> started_;
};

}  // namespace gridkit::engine
