// SPDX-License-Identifier: MIT
#pragma once
// The one line gridkit writes on standard error for an input that held text
// a workbook or the UTF-8 CSV file cannot carry (bytes that are not UTF-8,
// non-characters): the export goes on, with U+FFFD in their place.

#include <ostream>
#include <string>
#include <string_view>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/host/grid/list_view.h"

namespace gridkit::cli {

// Writes the warning once when any text of the grid (or the text) is
// invalid; output names what shows the replacement.
void WarnOfInvalidText(const engine::MemoryFlexGrid& grid, const std::string& source,
                       std::ostream& err, std::string_view output = "the workbook");
void WarnOfInvalidText(const engine::MemoryDataGrid& grid, const std::string& source,
                       std::ostream& err, std::string_view output = "the workbook");
void WarnOfInvalidText(host::ListView& list, const std::string& source, std::ostream& err,
                       std::string_view output = "the workbook");
void WarnOfInvalidText(std::string_view text, const std::string& source, std::ostream& err,
                       std::string_view output = "the workbook");

}  // namespace gridkit::cli
