// SPDX-License-Identifier: MIT
#pragma once
// What went wrong in one run of gridkit keys, in order: each error raised to
// the command line (a failed --set, --call, --get or save) as its number,
// description and source, and each message box shown as its text and title.
// The person reads each on the error stream as well; the JSON report lists
// them all.

#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "gridkit/host/error.h"
#include "gridkit/host/message/message_box.h"

namespace gridkit::cli {

class RunErrors : public host::MessageBox {
 public:
  explicit RunErrors(std::ostream& err) : err_(err) {}

  // A box without a title has the toolkit's default one: the program's name.
  // It is answered with its first button, as nobody is there to choose.
  host::MsgResult Show(const std::string& text, host::MsgButtons buttons, host::MsgIcon icon,
                       const std::string& title) override;
  // what says which step raised it: "--set MaxLength=-1".
  void Raised(std::string_view what, const host::Error& error);

  bool Any() const { return !list_.empty(); }
  const nlohmann::ordered_json& Json() const { return list_; }

 private:
  std::ostream& err_;
  nlohmann::ordered_json list_ = nlohmann::ordered_json::array();
};

}  // namespace gridkit::cli
