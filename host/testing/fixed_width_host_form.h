// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/host/printer/host_form.h"
#include "gridkit/host_testing_export.h"

namespace gridkit::host {

/// A host form whose font gives every character the same width, "W" by
/// default 165 twips (11 pixels at 96 dots per inch, as MS Sans Serif 8).
class GRIDKIT_HOST_TESTING_EXPORT FixedWidthHostForm : public HostForm {
 public:
  /// A form on which every character is characterWidth twips wide.
  explicit FixedWidthHostForm(double characterWidth = 165) : characterWidth_(characterWidth) {}
  double TextWidth(std::string_view text) const override;

 private:
  double characterWidth_;
};

}  // namespace gridkit::host
