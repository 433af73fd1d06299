// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/host/screen/screen.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// The application-wide mouse pointer as Qt's override cursor: a pointer
/// other than the default sets one (or changes the one set), the default
/// takes it back.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT QtScreen : public host::Screen {
 public:
  ~QtScreen() override;
  int16_t MousePointer() const override { return pointer_; }
  void setMousePointer(int16_t pointer) override;

 private:
  int16_t pointer_ = 0;
  bool pushed_ = false;
};

}  // namespace gridkit::qtwidgets
