// SPDX-License-Identifier: MIT
#pragma once
// gridkit fill: ClsOstravin's UpdateGridToExcel on a loaded grid, the
// workbook saved as --out.

#include <ostream>
#include <span>
#include <string>

namespace gridkit::cli {

int RunFillCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace gridkit::cli
