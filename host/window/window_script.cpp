#include "gridkit/host/window/window_script.h"

#include <charconv>

#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

namespace {

[[noreturn]] void Refuse(const std::string& why) {
  throw Error(err::kInvalidCall, "KEYS: " + why);
}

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
      if (ec != std::errc() || end != argument.data() + argument.size() || row < 0)
        Refuse("'{" + std::string(braced) + "}' names no row (a whole number from 0)");
      return ClickRowAction{row};
    }
  }
  if (EqualIgnoringCase(braced, "close")) return CloseAction{};
  if (const auto key = BracedKeyWithModifiers(braced)) return *key;
  Refuse("unknown key '{" + std::string(braced) + "}'");
}

}  // namespace

std::vector<WindowAction> ParseWindowScript(std::string_view keys) {
  std::vector<WindowAction> actions;
  size_t i = 0;
  while (i < keys.size()) {
    if (keys[i] != '{') {
      actions.emplace_back(KeyForCharacter(DecodeChar(keys, i)));
      continue;
    }
    // "{}}" is the closing brace itself; otherwise the name ends at the first "}".
    const bool closingBrace = keys.substr(i).starts_with("{}}");
    const size_t close = keys.find('}', closingBrace ? i + 2 : i + 1);
    if (close == std::string_view::npos)
      Refuse("the brace of '" + std::string(keys.substr(i)) + "' is not closed");
    actions.push_back(BracedAction(keys.substr(i + 1, close - i - 1)));
    i = close + 1;
  }
  return actions;
}

}  // namespace gridkit::host
