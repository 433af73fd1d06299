// SPDX-License-Identifier: MIT
#pragma once
// gridkit csv: FlexGridToCsvPosting on a loaded grid; prints the file's path.

#include <ostream>
#include <span>
#include <string>

namespace gridkit::cli {

int RunCsvCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace gridkit::cli
