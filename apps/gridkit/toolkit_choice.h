// SPDX-License-Identifier: MIT
#pragma once
// --toolkit: where a command lends its grid or places its control. headless
// (the default) uses the in-memory models; qt real Qt widgets, on the
// offscreen platform when there is no display.

#include "command_line.h"

namespace gridkit::cli {

enum class Toolkit { Headless, Qt };

// Raises apps::UsageError for a value other than headless and qt.
Toolkit ToolkitChosen(const CommandOptions& options);

}  // namespace gridkit::cli
