// SPDX-License-Identifier: MIT
#include "gridkit/host/text/fixed_decimal_text.h"

#include <charconv>
#include <cmath>

#include "gridkit/host/text/number_text.h"

namespace gridkit::host {

std::string FixedDecimalText(double value, int decimals, std::string_view decimalSeparator) {
  if (!std::isfinite(value)) return PlainNumberText(value);
  if (decimals < 0) decimals = 0;
  const auto places = static_cast<size_t>(decimals);

  // The fifteen significant digits the user sees: d.dddddddddddddde±x.
  char printed[32];
  const auto [end, ec] = std::to_chars(printed, printed + sizeof printed, std::fabs(value),
                                       std::chars_format::scientific, 14);
  (void)ec;
  char digits[15];
  digits[0] = printed[0];
  for (int i = 0; i < 14; ++i)
    digits[i + 1] = printed[i + 2];
  int exponent = 0;
  const char* e = printed + 16;  // past "d." and 14 digits
  const char* first = e + 1;
  if (*first == '+') ++first;
  std::from_chars(first, end, exponent);
  if (value == 0) exponent = 0;

  // Digit i stands for 10^(exponent - i); those down to 10^-places stay, and
  // the first one dropped rounds them, half away from zero.
  const long kept = static_cast<long>(exponent) + decimals + 1;
  std::string units;  // the number in units of 10^-places
  if (kept > 0) {
    units.reserve(static_cast<size_t>(kept) + 1);
    for (long i = 0; i < kept; ++i)
      units.push_back(i < 15 ? digits[i] : '0');
  }
  const bool roundUp = kept >= 0 && kept < 15 && digits[kept] >= '5' && value != 0;
  if (roundUp) {
    size_t i = units.size();
    while (i > 0 && units[i - 1] == '9') {
      units[i - 1] = '0';
      --i;
    }
    if (i == 0) {
      units.insert(units.begin(), '1');
    } else {
      ++units[i - 1];
    }
  }
  if (units.size() < places + 1) units.insert(0, places + 1 - units.size(), '0');
  const bool zero = units.find_first_not_of('0') == std::string::npos;

  std::string text;
  text.reserve(units.size() + decimalSeparator.size() + 1);
  if (value < 0 && !zero) text.push_back('-');
  text.append(units, 0, units.size() - places);
  if (places > 0) {
    text.append(decimalSeparator);
    text.append(units, units.size() - places, places);
  }
  return text;
}

}  // namespace gridkit::host
