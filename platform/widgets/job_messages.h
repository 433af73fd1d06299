// SPDX-License-Identifier: MIT
#pragma once
// The message boxes of a job nobody watches: none is shown, each answers
// with its first button (Yes to "print in landscape?"), and the job's own
// failures come back in its Result instead.

#include <QList>
#include <string>
#include <vector>

#include "gridkit/host/message/message_box.h"
#include "gridkit/host/message/step_trap.h"
#include "gridkit/widgets/job_result.h"

namespace gridkit::widgets {

class UnwatchedMessages : public host::MessageBox {
 public:
  host::MsgResult Show(const std::string&, host::MsgButtons buttons, host::MsgIcon,
                       const std::string&) override {
    return host::FirstButton(buttons);
  }
};

// A component's reported failures as a Result.
Result ResultOf(const std::vector<host::ReportedError>& errors);

}  // namespace gridkit::widgets
