// SPDX-License-Identifier: MIT
#include "gridkit/host/testing/fixed_width_host_form.h"

#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

// The width is the character count times the fixed width: abc at the default 165 twips measures
// 495.
double FixedWidthHostForm::TextWidth(std::string_view text) const {
  return static_cast<double>(CharCount(text)) * characterWidth_;
}

}  // namespace gridkit::host
