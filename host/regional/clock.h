// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/host_export.h"

namespace gridkit::host {

/// The computer's current date and time, as a date serial (whole days since
/// 30 December 1899, the fraction being the time of day).
class GRIDKIT_HOST_EXPORT Clock {
 public:
  virtual ~Clock() = default;
  /// The date and time now, as a date serial.
  virtual double Now() const = 0;
};

/// A clock that always tells the same time, for tests and reproducible runs.
class GRIDKIT_HOST_EXPORT FixedClock : public Clock {
 public:
  /// A clock that always says serial.
  explicit FixedClock(double serial) : serial_(serial) {}
  /// The serial it was given.
  double Now() const override { return serial_; }

 private:
  double serial_;
};

}  // namespace gridkit::host
