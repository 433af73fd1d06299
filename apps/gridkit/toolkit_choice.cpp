// SPDX-License-Identifier: MIT
#include "toolkit_choice.h"

#include "gridkit/apps/common/app_errors.h"

namespace gridkit::cli {

// With no --toolkit the choice is headless. Values are compared exactly and case matters, so "Qt"
// raises UsageError quoting the value given.
Toolkit ToolkitChosen(const CommandOptions& options) {
  if (!options.Has("toolkit")) return Toolkit::Headless;
  const std::string toolkit = options.Get("toolkit");
  if (toolkit == "headless") return Toolkit::Headless;
  if (toolkit == "qt") return Toolkit::Qt;
  throw apps::UsageError("--toolkit must be headless or qt, not '" + toolkit + "'");
}

}  // namespace gridkit::cli
