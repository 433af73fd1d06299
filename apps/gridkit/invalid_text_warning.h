#pragma once
// The one line gridkit writes on standard error for an input that held text
// a workbook cannot carry (bytes that are not UTF-8, non-characters): the
// export goes on, with U+FFFD in their place.

#include <ostream>
#include <string>
#include <string_view>

#include "gridkit/host/grid/data_grid_model.h"
#include "gridkit/host/grid/flex_grid_model.h"
#include "gridkit/host/grid/list_view.h"

namespace gridkit::cli {

// Writes the warning once when any text of the grid (or the text) is invalid.
void WarnOfInvalidText(const host::FlexGridModel& grid, const std::string& source,
                       std::ostream& err);
void WarnOfInvalidText(const host::DataGridModel& grid, const std::string& source,
                       std::ostream& err);
void WarnOfInvalidText(host::ListView& list, const std::string& source, std::ostream& err);
void WarnOfInvalidText(std::string_view text, const std::string& source, std::ostream& err);

}  // namespace gridkit::cli
