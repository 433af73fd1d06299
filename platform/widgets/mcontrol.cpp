// SPDX-License-Identifier: MIT
#include "gridkit/widgets/mcontrol.h"

namespace gridkit::widgets {

// The control's Refresh, run through hostCall, which reports an error as errorRaised.
void mcontrol::Refresh() {
  hostCall([&] { control().Refresh(); });
}

QVariant mcontrol::keyc1(short& key) {
  // Starts as Empty, so a call that fails returns an empty QVariant and the key is dropped.
  host::PropertyValue code = host::Empty{};
  hostCall([&] { code = control().keyc1(key); });
  return QVariantOf(code);
}

void mcontrol::noticeChanges() {
  if (changed(lastText_, text())) emit textChanged(lastText_);
}

}  // namespace gridkit::widgets
