// SPDX-License-Identifier: MIT
#include "gridkit/host/control/key_script_tokens.h"

#include <string>

#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

std::vector<KeyScriptToken> SplitKeyScript(std::string_view keys) {
  std::vector<KeyScriptToken> tokens;
  size_t i = 0;
  while (i < keys.size()) {
    if (keys[i] != '{') {
      tokens.push_back({false, DecodeChar(keys, i), {}});
      continue;
    }
    // For "{}}" the first "}" is the name itself, so the search for the closing brace starts one
    // further: at i = 0, close is 2 and the name is "}". Otherwise a bare "{}" gives close = i + 1
    // and an empty name.
    const bool closingBrace = keys.substr(i).starts_with("{}}");
    const size_t close = keys.find('}', closingBrace ? i + 2 : i + 1);
    if (close == std::string_view::npos) {
      throw Error(err::kInvalidCall,
                  "KEYS: the brace of '" + std::string(keys.substr(i)) + "' is not closed");
    }
    // The name is a view into keys, spanning close - i - 1 characters: "{home}" at i = 0 has close
    // 5, so the name is "home". Parsing resumes just after the brace.
    tokens.push_back({true, 0, keys.substr(i + 1, close - i - 1)});
    i = close + 1;
  }
  return tokens;
}

}  // namespace gridkit::host
