// SPDX-License-Identifier: MIT
#pragma once
// Starts in-process spreadsheet applications for the components and keeps
// each one, so that the host (or a test) finds them after the component has
// dropped its reference.

#include <memory>
#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine/spreadsheet/in_process_application.h"
#include "gridkit/engine_export.h"

namespace gridkit::engine {

class GRIDKIT_ENGINE_EXPORT InProcessSpreadsheets {
 public:
  explicit InProcessSpreadsheets(InProcessOptions options = {}, ShowHandler onShow = {});

  // The factory to hand to a component.
  SpreadsheetFactory Factory();
  std::shared_ptr<InProcessApplication> Start();

  // While set, starting raises "ActiveX component can't create object", as
  // on a machine without the application.
  void setUnavailable(bool unavailable) { unavailable_ = unavailable; }

  const std::vector<std::shared_ptr<InProcessApplication>>& Started() const { return started_; }
  InProcessApplication& Last() const;

 private:
  InProcessOptions options_;
  ShowHandler onShow_;
  bool unavailable_ = false;
  std::vector<std::shared_ptr<InProcessApplication>> started_;
};

}  // namespace gridkit::engine
