// SPDX-License-Identifier: MIT
#include "gridkit/host/message/run_time_error.h"

#include "gridkit/host/error.h"

namespace gridkit::host {

// For a gridkit Error the number goes in quotes, as in "Run-time error '9':" followed by a blank
// line and the description. Any other exception has no number and uses what().
std::string RunTimeErrorText(const std::exception& error) {
  std::string text = "Run-time error";
  if (const auto* raised = dynamic_cast<const Error*>(&error)) {
    text.append(" '").append(std::to_string(raised->Number())).append("'");
    text.append(":\n\n").append(raised->Description());
  } else {
    text.append(":\n\n").append(error.what());
  }
  return text;
}

}  // namespace gridkit::host
