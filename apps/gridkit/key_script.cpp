// SPDX-License-Identifier: MIT
#include "key_script.h"

#include <string>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/host/control/key_script_tokens.h"
#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::cli {

// Tokens become steps in order: a plain character maps to its keystroke, "{focus}" in any letter
// case to a FocusStep, and any other braced name to a key if BracedKeyWithModifiers knows it.
// Tokenizer errors and unknown names both become UsageError, so a bad KEYS argument fails before
// RunKeysCommand places any control.
std::vector<KeyStep> ParseKeyScript(std::string_view keys) {
  std::vector<host::KeyScriptToken> tokens;
  try {
    tokens = host::SplitKeyScript(keys);
  } catch (const host::Error& error) {
    throw apps::UsageError(error.Description());
  }
  std::vector<KeyStep> steps;
  for (const host::KeyScriptToken& token : tokens) {
    if (!token.braced) {
      steps.emplace_back(host::KeyForCharacter(token.character));
    } else if (host::EqualIgnoringCase(token.name, "focus")) {
      steps.emplace_back(FocusStep{});
    } else if (const auto key = host::BracedKeyWithModifiers(token.name)) {
      steps.emplace_back(*key);
    } else {
      throw apps::UsageError("KEYS: unknown key '{" + std::string(token.name) + "}'");
    }
  }
  return steps;
}

}  // namespace gridkit::cli
