// SPDX-License-Identifier: MIT
#pragma once
// The window toolkit a component's dialog lives in: it makes windows from
// their designs, shows message boxes, and knows the user's regional settings.

#include <memory>

#include "gridkit/host/message/message_box.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/window/window.h"
#include "gridkit/host/window/window_design.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

class GRIDKIT_HOST_EXPORT WindowToolkit {
 public:
  virtual ~WindowToolkit() = default;
  virtual std::unique_ptr<DialogWindow> NewWindow(const WindowDesign& design) = 0;
  virtual MessageBox& Messages() = 0;
  virtual RegionalSettings Regional() const = 0;
};

}  // namespace gridkit::host
