// SPDX-License-Identifier: MIT
#pragma once
// The running program's name, as the platform's App.EXEName gives it: the
// executable's base name without its extension ("gridkit" for
// /usr/bin/gridkit, "sales" for C:\Apps\sales.exe). Controls use it as the
// source of the errors they raise.

#include <string>
#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// The name of the program this process runs; empty when it cannot be told.
GRIDKIT_HOST_EXPORT std::string RunningProgramName();

/// The base name of an executable's path without its extension.
GRIDKIT_HOST_EXPORT std::string ProgramNameOf(std::string_view path);

}  // namespace gridkit::host
