// SPDX-License-Identifier: MIT
#include "gridkit/host/message/message_box.h"

namespace gridkit::host {

// Returns the result of the leftmost button in each set; for example, YesNoCancel gives Yes.
MsgResult FirstButton(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OKOnly:
    case MsgButtons::OKCancel:
      return MsgResult::OK;
    case MsgButtons::AbortRetryIgnore:
      return MsgResult::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo:
      return MsgResult::Yes;
    case MsgButtons::RetryCancel:
      return MsgResult::Retry;
  }
  // This is reached only for a value outside the enumerators, which answers OK.
  return MsgResult::OK;
}

}  // namespace gridkit::host
