// SPDX-License-Identifier: MIT
#pragma once
// A host form whose font gives every character the same width, "W" by
// default 165 twips (11 pixels at 96 dots per inch, as MS Sans Serif 8).

#include "gridkit/host/printer/host_form.h"
#include "gridkit/host_testing_export.h"

namespace gridkit::host {

class GRIDKIT_HOST_TESTING_EXPORT FixedWidthHostForm : public HostForm {
 public:
  explicit FixedWidthHostForm(double characterWidth = 165) : characterWidth_(characterWidth) {}
  double TextWidth(std::string_view text) const override;

 private:
  double characterWidth_;
};

}  // namespace gridkit::host
