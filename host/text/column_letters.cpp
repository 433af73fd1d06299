// SPDX-License-Identifier: MIT
#include "gridkit/host/text/column_letters.h"

#include <algorithm>

#include "gridkit/host/error.h"
#include "gridkit/host/text/characters.h"

namespace gridkit::host {

std::string ColumnLetters(int32_t column) {
  if (column < 0 || column > kLastSheetColumn) throw Error::Standard(err::kInvalidCall);
  std::string letters;
  while (column > 0) {
    // Bijective base 26 has no zero digit, hence the -1. Column 28 gives digit 1 ("B"), then 27/26
    // = 1 gives "A", and the reversal gives "AB". Column 26 gives "Z" alone, since 25/26 = 0.
    const int32_t digit = (column - 1) % 26;
    letters.push_back(static_cast<char>('A' + digit));
    column = (column - 1) / 26;
  }
  std::reverse(letters.begin(), letters.end());
  return letters;
}

int32_t ColumnNumber(std::string_view letters) {
  // Three letters bound the sum at ZZZ (18278), so it cannot overflow before the last-column
  // check. "AB" gives 1 x 26 + 2 = 28.
  if (letters.empty() || letters.size() > 3) return 0;
  int32_t column = 0;
  for (char c : letters) {
    c = AsciiUpper(c);
    if (c < 'A' || c > 'Z') return 0;
    column = column * 26 + (c - 'A' + 1);
  }
  return column <= kLastSheetColumn ? column : 0;
}

}  // namespace gridkit::host
