// SPDX-License-Identifier: MIT
#include "gridkit/host/window/window_script.h"

#include <charconv>

#include "gridkit/host/control/key_script_tokens.h"
#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

namespace {

// Every refusal is the invalid-call error, with its description prefixed by "KEYS: ".
[[noreturn]] void Refuse(const std::string& why) {
  throw Error(err::kInvalidCall, "KEYS: " + why);
}

// Only the part before the first colon is the verb, matched ignoring case. Braced text with an
// unknown verb before a colon falls through to the close and key checks.
WindowAction BracedAction(std::string_view braced) {
  const size_t colon = braced.find(':');
  if (colon != std::string_view::npos) {
    const std::string_view verb = braced.substr(0, colon);
    const std::string_view argument = braced.substr(colon + 1);
    if (EqualIgnoringCase(verb, "focus")) {
      if (argument.empty()) Refuse("'{focus:}' names no control");
      return FocusOnAction{std::string(argument)};
    }
    if (EqualIgnoringCase(verb, "click")) {
      int32_t row = -1;
      const auto [end, ec] =
          std::from_chars(argument.data(), argument.data() + argument.size(), row);
      // Text after the digits (for example, "{click:3x}"), a negative row, or a number too large
      // for int32 is refused.
      if (ec != std::errc() || end != argument.data() + argument.size() || row < 0)
        Refuse("'{" + std::string(braced) + "}' names no row (a whole number from 0)");
      return ClickRowAction{row};
    }
  }
  if (EqualIgnoringCase(braced, "close")) return CloseAction{};
  // This is checked after "close", so "{close}" is never read as a named key.
  if (const auto key = BracedKeyWithModifiers(braced)) return *key;
  Refuse("unknown key '{" + std::string(braced) + "}'");
}

}  // namespace

std::vector<WindowAction> ParseWindowScript(std::string_view keys) {
  std::vector<WindowAction> actions;
  // Each token gives exactly one action, in the script's order.
  for (const KeyScriptToken& token : SplitKeyScript(keys)) {
    if (token.braced) {
      actions.push_back(BracedAction(token.name));
    } else {
      actions.emplace_back(KeyForCharacter(token.character));
    }
  }
  return actions;
}

}  // namespace gridkit::host
