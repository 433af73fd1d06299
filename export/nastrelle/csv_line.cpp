// SPDX-License-Identifier: MIT
#include "gridkit/export/nastrelle/csv_line.h"

#include "gridkit/host/text/utf8.h"

namespace gridkit::csv {

void AppendField(std::string& line, std::string_view field) {
  // Invalid text is replaced first and the result goes through every check again, so a replaced
  // field is still quoted when it holds a separator.
  if (!host::IsValidText(field)) {
    AppendField(line, host::WithInvalidTextReplaced(field));
    return;
  }
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    line.append(field);
    return;
  }
  line.push_back('"');
  for (char c : field) {
    // Each quote is doubled inside the surrounding quotes: a"b is written as "a""b".
    if (c == '"') line.push_back('"');
    line.push_back(c);
  }
  line.push_back('"');
}

}  // namespace gridkit::csv
