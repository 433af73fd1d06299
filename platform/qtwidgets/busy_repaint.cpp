// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/busy_repaint.h"

#include <QCoreApplication>

namespace gridkit::qtwidgets {

BusyRepaint::BusyRepaint(int intervalMs) : intervalMs_(intervalMs) {
  sinceLast_.start();
}

bool BusyRepaint::Tick() {
  // With 200 ms, a Tick 150 ms after the last one does nothing and returns false.
  if (sinceLast_.elapsed() < intervalMs_) return false;
  Now();
  return true;
}

void BusyRepaint::Now() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The timer restarts after processing, so the interval counts from the end of it.
  sinceLast_.restart();
}

}  // namespace gridkit::qtwidgets
