// SPDX-License-Identifier: MIT
#pragma once
// Delete with the caret directly before the point and nothing selected would
// remove the point: one key would turn 12.50 into 1250, a hundred times the
// amount. Such a Delete is suppressed (its key code set to 0), so the text
// and the caret stay; every other Delete acts as the text box's own.

#include <cstdint>

#include "gridkit/host/control/text_box.h"

namespace gridkit::entry {

void GuardPointFromDelete(const host::TextBox& box, int16_t& keyCode);

}  // namespace gridkit::entry
