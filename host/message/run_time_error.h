// SPDX-License-Identifier: MIT
#pragma once
// The text of the box that shows the person an error no caller can take:
// "Run-time error '13':" and the description.

#include <exception>
#include <string>

#include "gridkit/host_export.h"

namespace gridkit::host {

GRIDKIT_HOST_EXPORT std::string RunTimeErrorText(const std::exception& error);

}  // namespace gridkit::host
