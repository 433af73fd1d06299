// SPDX-License-Identifier: MIT
#include "job_messages.h"

#include "gridkit/host/error.h"

namespace gridkit::widgets {

// Copies every reported error in order; the result is ok exactly when the list is empty.
Result ResultOf(const std::vector<host::ReportedError>& errors) {
  Result result;
  for (const host::ReportedError& error : errors) {
    result.errors.append({error.number, QString::fromStdString(error.description),
                          QString::fromStdString(error.step)});
  }
  result.ok = result.errors.isEmpty();
  return result;
}

// A failed Result holding this one error, with ok false.
Result Failed(int32_t number, const std::string& description, const QString& step) {
  return {false, {{number, QString::fromStdString(description), step}}};
}

// Reports kObjectNotSet with its standard text, at step "lending the view".
Result NoView() {
  return Failed(host::err::kObjectNotSet, host::StandardErrorText(host::err::kObjectNotSet),
                "lending the view");
}

}  // namespace gridkit::widgets
