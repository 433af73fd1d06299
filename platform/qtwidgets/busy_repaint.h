// SPDX-License-Identifier: MIT
#pragma once
// Keeps a window painted while a long job runs on its thread: at most every
// few tenths of a second the pending events are processed, the person's
// input excluded (so nothing starts a second job in the middle of the
// first), and the window repaints what changed (a progress bar, a status
// line, the view the job walks).

#include <QElapsedTimer>

#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// Paints the windows now and then during a job.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT BusyRepaint {
 public:
  /// Repaints at most every interval milliseconds.
  explicit BusyRepaint(int intervalMs = 200);

  /// Processes pending events (input excluded) once the interval has passed
  /// since the last time; true when it did.
  bool Tick();
  /// Processes pending events now.
  void Now();

 private:
  QElapsedTimer sinceLast_;
  int intervalMs_;
};

}  // namespace gridkit::qtwidgets
