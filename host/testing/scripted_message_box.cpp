// SPDX-License-Identifier: MIT
#include "gridkit/host/testing/scripted_message_box.h"

namespace gridkit::host {

MsgResult ScriptedMessageBox::Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                   const std::string& title) {
  // The box is recorded before it is answered, so Shown grows on every call even once the script
  // is used up. Answers are taken first in, first out.
  shown_.push_back({text, buttons, icon, title});
  if (script_.empty()) return FirstButton(buttons);
  const MsgResult answer = script_.front();
  script_.pop_front();
  return answer;
}

}  // namespace gridkit::host
