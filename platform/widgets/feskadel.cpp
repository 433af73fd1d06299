// SPDX-License-Identifier: MIT
#include "gridkit/widgets/feskadel.h"

namespace gridkit::widgets {

// Runs the control's Refresh through hostCall, so an error it raises reaches errorRaised instead
// of throwing.
void Feskadel::Refresh() {
  hostCall([&] { control().Refresh(); });
}

void Feskadel::noticeChanges() {
  TellDecimalBoxChanges(*this, told_);
}

}  // namespace gridkit::widgets
