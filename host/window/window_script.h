// SPDX-License-Identifier: MIT
#pragma once
// The person's actions on a window, and their script: keys in the SendKeys
// syntax of gridkit keys (characters stand for themselves, "{name}" is a
// named key, "{ctrl+v}" holds modifiers), plus "{focus:NAME}" (the focus to
// a constituent), "{click:ROW}" (a click on a row of the window's grid) and
// "{close}" (the window's close command).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gridkit/host/control/key_codes.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// The person moves the focus to a constituent.
struct GRIDKIT_HOST_EXPORT FocusOnAction {
  /// The constituent's name.
  std::string name;
  bool operator==(const FocusOnAction&) const = default;
};
/// The person clicks a grid row.
struct GRIDKIT_HOST_EXPORT ClickRowAction {
  /// The row, 0 the header.
  int32_t row = 0;
  bool operator==(const ClickRowAction&) const = default;
};
struct GRIDKIT_HOST_EXPORT CloseAction {
  bool operator==(const CloseAction&) const = default;
};
using WindowAction = std::variant<Keystroke, FocusOnAction, ClickRowAction, CloseAction>;

/// Raises "Invalid procedure call or argument" (5), with a description that
/// names the fault, for an unknown key, an unclosed brace, an empty focus
/// name or a row that is not a whole number from 0.
GRIDKIT_HOST_EXPORT std::vector<WindowAction> ParseWindowScript(std::string_view keys);

}  // namespace gridkit::host
