// SPDX-License-Identifier: MIT
#include "gridkit/host/message/step_trap.h"

namespace gridkit::host {

// Number 9 with "Subscript out of range" gives "Error : 9 - Subscript out of range".
std::string StepTrap::MessageText(int32_t number, const std::string& description) {
  return "Error : " + std::to_string(number) + " - " + description;
}

// The failure is recorded first, with the step description read at this moment. Then the hook
// runs, and then the box is shown; the button pressed is ignored.
void StepTrap::Report(int32_t number, const std::string& description) {
  reported_.push_back({number, description, describeStep_ ? describeStep_() : std::string()});
  if (beforeReport_) beforeReport_();
  messages_.Show(MessageText(number, description), MsgButtons::OKOnly, MsgIcon::Critical, title_);
}

}  // namespace gridkit::host
