// SPDX-License-Identifier: MIT
#pragma once
// A message box that records every box shown and answers from a script (its
// first button once the script is used up).

#include <deque>
#include <vector>

#include "gridkit/host/message/message_box.h"
#include "gridkit/host_testing_export.h"

namespace gridkit::host {

/// A message box as it was shown.
struct GRIDKIT_HOST_TESTING_EXPORT ShownMessage {
  ///@{
  /// The box's text, buttons, icon and title.
  std::string text;
  MsgButtons buttons;
  MsgIcon icon;
  std::string title;
  ///@}
};

/// A message box that answers from a script and records what it showed; with the script used up,
/// each box gets its first button.
class GRIDKIT_HOST_TESTING_EXPORT ScriptedMessageBox : public MessageBox {
 public:
  MsgResult Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                 const std::string& title) override;

  /// The answer to the next box.
  void Answer(MsgResult result) { script_.push_back(result); }
  /// Every box shown, in order.
  const std::vector<ShownMessage>& Shown() const { return shown_; }

 private:
  std::deque<MsgResult> script_;
  std::vector<ShownMessage> shown_;
};

}  // namespace gridkit::host
