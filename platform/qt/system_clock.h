// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/host/regional/clock.h"
#include "gridkit/platform_qt_export.h"

namespace gridkit::qt {

/// The computer's clock, in local time.
class GRIDKIT_PLATFORM_QT_EXPORT SystemClock : public host::Clock {
 public:
  double Now() const override;
};

}  // namespace gridkit::qt
