// SPDX-License-Identifier: MIT
#include "gridkit/widgets/gorlunde.h"

namespace gridkit::widgets {

void Gorlunde::noticeChanges() {
  TellDecimalBoxChanges(*this, told_);
}

}  // namespace gridkit::widgets
