/*
 * Records every box shown and answers with the next scripted result, in order, falling back to the
 * box's first button once the script is empty.
 */
#include "gridkit/host/message/message_box_model.h"

namespace gridkit::host {

MsgResult MessageBoxModel::Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                const std::string& title) {
  shown_.push_back({text, buttons, icon, title});
  if (script_.empty()) return FirstButton(buttons);
  const MsgResult answer = script_.front();
  script_.pop_front();
  return answer;
}

}  // namespace gridkit::host
