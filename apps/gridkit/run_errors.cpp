// SPDX-License-Identifier: MIT
#include "run_errors.h"

#include <string>

#include "gridkit/host/control/program_name.h"

namespace gridkit::cli {

host::MsgResult RunErrors::Show(const std::string& text, host::MsgButtons buttons,
                                host::MsgIcon /*icon*/, const std::string& title) {
  // Each box is stored as an object holding its text and title. An empty title is replaced with
  // the running program's name, as the toolkit would show it.
  list_.push_back({{"box", text}, {"title", title.empty() ? host::RunningProgramName() : title}});
  err_ << text << std::endl;  // flushed, so that it stays in order with other output
  // Whatever the buttons, the first one is the answer.
  return host::FirstButton(buttons);
}

void RunErrors::Raised(std::string_view what, const host::Error& error) {
  // Stored in the same list as the boxes, so the JSON keeps the order in which things went wrong.
  list_.push_back({{"number", error.Number()},
                   {"description", error.Description()},
                   {"source", error.Source()}});
  // std::endl flushes, which keeps this line in order with the other output.
  err_ << what << ": " << error.Description() << std::endl;
}

}  // namespace gridkit::cli
