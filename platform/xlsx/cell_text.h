// SPDX-License-Identifier: MIT
#pragma once
// A cell's text as the workbook file must hold it. The file format reads
// "_xHHHH_" as an escaped character, so a text that holds such a sequence
// itself (a column name "Order_x0020_Date") would come back changed: its
// underscore is written escaped, "_x005F_". A NUL, which XML cannot hold and
// which would end the C string the writer takes, is written as "_x0000_".
// libxlsxwriter escapes the other control characters itself. Bytes that are
// not valid UTF-8 and non-characters (U+FFFE ...), which XML cannot hold,
// become U+FFFD.

#include <string>
#include <string_view>

namespace gridkit::xlsx {

// Writes the file form of text into out, replacing what out held (so that
// one buffer serves every cell of a save).
void XlsxCellText(std::string_view text, std::string& out);

}  // namespace gridkit::xlsx
