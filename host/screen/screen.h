// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// The application-wide mouse pointer, as a long task shows it over every
/// window of the host.
class GRIDKIT_HOST_EXPORT Screen {
 public:
  virtual ~Screen() = default;
  ///@{
  /// 0 the default pointer; 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size, 6 to
  /// 9 the sizing arrows, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and
  /// hourglass, 14 arrow and question mark, 15 size all.
  virtual int16_t MousePointer() const = 0;
  virtual void setMousePointer(int16_t pointer) = 0;
  ///@}
};

}  // namespace gridkit::host
