// SPDX-License-Identifier: MIT
#pragma once
// A scripted run of the desktop window: buttons pressed, keys typed into
// its fields, a printer chosen and screenshots taken, in order.

#include <vector>

#include "desktop_options.h"
#include "desktop_window.h"

namespace gridkit::desktop {

// Raises std::runtime_error naming a step it cannot take.
void RunScript(DesktopWindow& window, const std::vector<ScriptStep>& script);

}  // namespace gridkit::desktop
