// SPDX-License-Identifier: MIT
#include "gridkit/entry/common/delete_guard.h"

#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

void GuardPointFromDelete(const host::TextBox& box, int16_t& keyCode) {
  if (keyCode != host::key::kDelete || box.SelLength() != 0) return;
  const std::string next = host::CharSlice(box.Text(), static_cast<size_t>(box.SelStart()), 1);
  if (next == ".") keyCode = 0;
}

}  // namespace gridkit::entry
