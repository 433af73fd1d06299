#include "key_script.h"

#include <string>

#include "cli_errors.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::cli {

std::vector<KeyStep> ParseKeyScript(std::string_view keys) {
  std::vector<KeyStep> steps;
  size_t i = 0;
  while (i < keys.size()) {
    if (keys[i] != '{') {
      steps.emplace_back(host::KeyForCharacter(host::DecodeChar(keys, i)));
      continue;
    }
    // "{}}" is the closing brace itself; otherwise the name ends at the
    // first "}".
    const bool closingBrace = keys.substr(i).starts_with("{}}");
    const size_t close = keys.find('}', closingBrace ? i + 2 : i + 1);
    if (close == std::string_view::npos) {
      throw UsageError("KEYS: the brace of '" + std::string(keys.substr(i)) + "' is not closed");
    }
    const std::string_view braced = keys.substr(i + 1, close - i - 1);
    // "shift+", "ctrl+" and "alt+" hold their key down for the key named
    // after them: "{ctrl+v}", "{shift+left}", "{ctrl+shift+end}".
    std::string_view name = braced;
    int16_t modifiers = 0;
    for (bool more = true; more;) {
      more = false;
      for (const auto& [prefix, modifier] :
           {std::pair{std::string_view("shift+"), host::shift::kShift},
            {"ctrl+", host::shift::kCtrl},
            {"alt+", host::shift::kAlt}}) {
        if (name.size() > prefix.size() &&
            host::EqualIgnoringCase(name.substr(0, prefix.size()), prefix)) {
          modifiers |= modifier;
          name.remove_prefix(prefix.size());
          more = true;
        }
      }
    }
    if (modifiers == 0 && host::EqualIgnoringCase(name, "focus")) {
      steps.emplace_back(FocusStep{});
    } else if (const auto key = host::BracedKey(name)) {
      steps.emplace_back(host::WithModifiers(*key, modifiers));
    } else {
      throw UsageError("KEYS: unknown key '{" + std::string(braced) + "}'");
    }
    i = close + 1;
  }
  return steps;
}

}  // namespace gridkit::cli
