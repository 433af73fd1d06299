// SPDX-License-Identifier: MIT
#pragma once
// Whether a saved workbook is complete. libxlsxwriter does not check the
// writes of its temporary sheet files: one cut short by a full disk or a
// file-size limit still ends up in a well-formed zip, as a sheet whose XML
// stops in the middle. So the zip's directory must account for the whole
// file, and every XML part, inflated, must end as it should (a sheet with
// "</worksheet>").

#include <string>

namespace gridkit::xlsx {

// Raises host::Error (75) naming target when the workbook at path is not
// complete.
void CheckCompleteWorkbook(const std::string& path, const std::string& target);

}  // namespace gridkit::xlsx
