// SPDX-License-Identifier: MIT
#include "gridkit/widgets/gennumber.h"

namespace gridkit::widgets {

// Emits valueChanged only when Value differs from the value last told.
void GenNumber::noticeChanges() {
  // The signal carries lastValue_, the value held after the comparison.
  if (changed(lastValue_, Value())) emit valueChanged(lastValue_);
}

}  // namespace gridkit::widgets
