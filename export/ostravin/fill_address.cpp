// SPDX-License-Identifier: MIT
#include "gridkit/export/ostravin/fill_address.h"

namespace gridkit::sheet {

std::string FillAddress(int16_t row, int16_t col) {
  std::string address;
  // Column 27 gives the prefix 'A' and the letter 'B'. With row 0 the address is "AB1".
  if (col >= 26) address.push_back(static_cast<char>('A' - 1 + col / 26));
  address.push_back(static_cast<char>('A' + col % 26));
  return address + std::to_string(row + 1);
}

}  // namespace gridkit::sheet
