// SPDX-License-Identifier: MIT
#pragma once
// The message boxes of a job nobody watches: none is shown, each answers
// with its first button (Yes to "print in landscape?"), and the job's own
// failures come back in its Result instead.

#include <QList>
#include <QString>
#include <cstdint>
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
// A job that failed with one error at step.
Result Failed(int32_t number, const std::string& description, const QString& step);
// A job given no view or model to work on.
Result NoView();

}  // namespace gridkit::widgets
