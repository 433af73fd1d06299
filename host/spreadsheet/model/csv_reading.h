#pragma once
// Reading a comma-separated file into a sheet, one line a row, each field
// taken as typed input. Quoted fields ("a, b", doubled quotes) are
// understood; lines may end with CR LF or LF.

#include <istream>

#include "gridkit/host/spreadsheet/model/worksheet_model.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

GRIDKIT_HOST_EXPORT void ReadCsvInto(std::istream& input, WorksheetModel& sheet);

}  // namespace gridkit::host
