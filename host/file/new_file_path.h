// SPDX-License-Identifier: MIT
#pragma once
// A name for a new file in a folder that no file has yet: "stem.ext", else
// "stem (2).ext", and so on. A file handed to the user (a workbook, a
// report) never replaces one already there, which may be open.

#include <string>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// extension with its dot: ".xlsx". An empty stem is "Book".
GRIDKIT_HOST_EXPORT std::string NewFilePath(const std::string& folder, const std::string& stem,
                                            const std::string& extension);

}  // namespace gridkit::host
