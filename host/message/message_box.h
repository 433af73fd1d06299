// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "gridkit/host_export.h"

namespace gridkit::host {

enum class MsgButtons { OKOnly, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

/// A modal message box: text, buttons, icon and title; it returns the button
/// pressed.
class GRIDKIT_HOST_EXPORT MessageBox {
 public:
  virtual ~MessageBox() = default;
  /// Shows the box modal and returns the button pressed.
  virtual MsgResult Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) = 0;
};

/// The button a box answers with when nobody chooses: its first button.
GRIDKIT_HOST_EXPORT MsgResult FirstButton(MsgButtons buttons);

}  // namespace gridkit::host
