// SPDX-License-Identifier: MIT
#pragma once
// Reading a comma-separated file into a sheet, one line a row, each field
// taken as typed input. Quoted fields ("a, b", doubled quotes) are
// understood; lines may end with CR LF or LF.

#include <istream>

#include "gridkit/engine/seams.h"
#include "gridkit/engine/spreadsheet/in_process_worksheet.h"
#include "gridkit/engine_export.h"

namespace gridkit::engine {

GRIDKIT_ENGINE_EXPORT void ReadCsvInto(std::istream& input, InProcessWorksheet& sheet);

}  // namespace gridkit::engine
