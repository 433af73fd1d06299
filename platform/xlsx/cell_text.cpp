// SPDX-License-Identifier: MIT
#include "gridkit/platform/xlsx/cell_text.h"

#include "gridkit/host/text/characters.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::xlsx {

namespace {

// "_x" and four hex digits at i: what a reader would take for an escape.
bool EscapeLookalikeAt(std::string_view text, size_t i) {
  if (text.size() - i < 6 || text[i] != '_' || text[i + 1] != 'x') return false;
  for (size_t k = i + 2; k < i + 6; ++k) {
    if (host::HexDigitValue(text[k]) < 0) return false;
  }
  return true;
}

}  // namespace

void XlsxCellText(std::string_view text, std::string& out) {
  out.clear();
  // Invalid UTF-8 and non-characters would make the sheet's XML unreadable.
  std::string replaced;
  if (!host::IsValidText(text)) {
    replaced = host::WithInvalidTextReplaced(text);
    text = replaced;
  }
  // Most texts hold neither a NUL nor an underscore: taken as they are.
  if (text.find_first_of(std::string_view("\0_", 2)) == std::string_view::npos) {
    out.assign(text);
    return;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\0') {
      out += "_x0000_";
    } else if (EscapeLookalikeAt(text, i)) {
      out += "_x005F_";
    } else {
      out += text[i];
    }
  }
}

}  // namespace gridkit::xlsx
