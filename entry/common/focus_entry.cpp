// SPDX-License-Identifier: MIT
#include "gridkit/entry/common/focus_entry.h"

#include <string>

#include "gridkit/host/text/blanks.h"
#include "gridkit/host/text/numeric_reading.h"

namespace gridkit::entry {

void EnterTwoDecimalBox(host::TextBox& box) {
  if (host::ReadNumber(box.Text()) == 0) box.setText(".00");
  box.setText(std::string(host::TrimSpaces(box.Text())));
}

}  // namespace gridkit::entry
