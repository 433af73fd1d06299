// SPDX-License-Identifier: MIT
#include "gridkit/host/control/label.h"

namespace gridkit::host {

void Label::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
  // Each of the four virtual setters runs in turn.
  setLeft(left);
  setTop(top);
  setWidth(width);
  setHeight(height);
}

}  // namespace gridkit::host
