// SPDX-License-Identifier: MIT
#pragma once
// The folder that holds this component's own file (the shared library, or
// the program it is linked into), found at run time.

#include <string>

namespace gridkit::csv {

std::string ComponentFolder();

}  // namespace gridkit::csv
