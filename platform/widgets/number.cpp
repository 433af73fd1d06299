// SPDX-License-Identifier: MIT
#include "gridkit/widgets/number.h"

namespace gridkit::widgets {

void Number::noticeChanges() {
  // 12 as a 16-bit integer is another value than 12 as a double: the kind
  // counts, as it does for the control.
  const QVariant value = Value();
  if (lastValue_.metaType() != value.metaType() || lastValue_ != value) {
    lastValue_ = value;
    emit valueChanged(value);
  }
  if (changed(lastText_, Text())) emit textChanged(lastText_);
}

}  // namespace gridkit::widgets
