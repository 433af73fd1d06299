// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "gridkit/host/screen/screen.h"
#include "gridkit/host_testing_export.h"

namespace gridkit::host {

/// An in-memory screen: it keeps the pointer and every pointer set, in order.
class GRIDKIT_HOST_TESTING_EXPORT RecordingScreen : public Screen {
 public:
  int16_t MousePointer() const override { return pointer_; }
  void setMousePointer(int16_t pointer) override {
    pointer_ = pointer;
    history_.push_back(pointer);
  }
  /// Every mouse pointer set, in order.
  const std::vector<int16_t>& History() const { return history_; }

 private:
  int16_t pointer_ = 0;
  std::vector<int16_t> history_;
};

}  // namespace gridkit::host
