// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "gridkit/host/message/message_box.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/window/window.h"
#include "gridkit/host/window/window_design.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// The window toolkit a component's dialog lives in: it makes windows from
/// their designs, shows message boxes, and knows the user's regional settings.
class GRIDKIT_HOST_EXPORT WindowToolkit {
 public:
  virtual ~WindowToolkit() = default;
  /// A new window of the design.
  virtual std::unique_ptr<DialogWindow> NewWindow(const WindowDesign& design) = 0;
  /// The message boxes the windows show.
  virtual MessageBox& Messages() = 0;
  /// The regional settings numbers and dates are shown in.
  virtual RegionalSettings Regional() const = 0;
};

}  // namespace gridkit::host
