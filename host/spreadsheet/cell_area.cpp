// SPDX-License-Identifier: MIT
#include "gridkit/host/spreadsheet/cell_area.h"

#include <algorithm>
#include <charconv>

#include "gridkit/host/error.h"
#include "gridkit/host/text/characters.h"
#include "gridkit/host/text/column_letters.h"

namespace gridkit::host {

namespace {

// Every malformed reference ends here, with the message the spreadsheet's Range method gives.
[[noreturn]] void BadReference() {
  throw Error(err::kApplicationDefined, "Method 'Range' of object '_Worksheet' failed");
}

// One side of a reference: letters and an optional row number, either
// possibly preceded by '$'. Row 0 means the side named a whole column.
struct Corner {
  int32_t col = 0;
  int32_t row = 0;
};

Corner ParseCorner(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && text[i] == '$') ++i;
  const size_t lettersStart = i;
  while (i < text.size() && IsAsciiLetter(text[i]))
    ++i;
  Corner corner;
  corner.col = ColumnNumber(text.substr(lettersStart, i - lettersStart));
  if (corner.col == 0) BadReference();
  if (i == text.size()) return corner;
  if (text[i] == '$') ++i;
  const size_t digitsStart = i;
  while (i < text.size() && IsDigit(text[i]))
    ++i;
  // This rejects trailing text after the digits, a '$' or letters with no digits after them, and a
  // leading zero, so "B0" and "B07" both fail.
  if (i != text.size() || i == digitsStart || text[digitsStart] == '0') BadReference();
  int64_t row = 0;
  // The value is read into 64 bits, and a run of digits too long even for that sets ec. So an
  // oversized row fails rather than wrapping.
  auto [ptr, ec] = std::from_chars(text.data() + digitsStart, text.data() + i, row);
  (void)ptr;
  if (ec != std::errc() || row < 1 || row > kLastSheetRow) BadReference();
  corner.row = static_cast<int32_t>(row);
  return corner;
}

}  // namespace

CellArea ParseReference(std::string_view reference) {
  const size_t colon = reference.find(':');
  if (colon == std::string_view::npos) {
    const Corner only = ParseCorner(reference);
    // A lone column such as "B" names no cell and is refused. Whole columns need the colon form
    // "B:B".
    if (only.row == 0) BadReference();
    return CellArea::Cell(only.row, only.col);
  }
  const Corner first = ParseCorner(reference.substr(0, colon));
  const Corner last = ParseCorner(reference.substr(colon + 1));
  // A row number on one side only, as in "B:D7", is refused.
  if ((first.row == 0) != (last.row == 0)) BadReference();
  if (first.row == 0) {
    return CellArea::Columns(std::min(first.col, last.col), std::max(first.col, last.col));
  }
  // The corners may come in any order. "D9:B7" gives rows 7 to 9 and columns B to D, the same as
  // "B7:D9".
  return CellArea{std::min(first.row, last.row), std::min(first.col, last.col),
                  std::max(first.row, last.row), std::max(first.col, last.col), false};
}

std::string ReferenceText(const CellArea& area) {
  // The text is always relative: any '$' in the parsed reference is lost, and whole columns omit
  // their row bounds.
  if (area.wholeColumns) return ColumnLetters(area.firstCol) + ":" + ColumnLetters(area.lastCol);
  std::string text = ColumnLetters(area.firstCol) + std::to_string(area.firstRow);
  if (area.IsSingleCell()) return text;
  return text + ":" + ColumnLetters(area.lastCol) + std::to_string(area.lastRow);
}

}  // namespace gridkit::host
