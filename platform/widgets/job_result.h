// SPDX-License-Identifier: MIT
#pragma once
// What a job run with nobody watching reports: whether it completed, and
// every failure on the way, in order.

#include <QList>
#include <QString>

namespace gridkit {

/// One failure of a job.
struct JobError {
  int number = 0;       ///< the error's number; 0 for a reason the job gives without one
  QString description;  ///< the error's text, as a message box would show it
  QString step;         ///< what the job was doing ("writing sheet row 12", "printing")
};

/// The outcome of gridkit::exportToWorkbook or gridkit::printReport.
struct Result {
  bool ok = true;          ///< the job completed and nothing failed on the way
  QList<JobError> errors;  ///< every failure, in order; empty when ok
  /// Whether the job completed cleanly.
  explicit operator bool() const { return ok; }
};

}  // namespace gridkit
