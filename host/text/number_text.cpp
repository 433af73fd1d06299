// SPDX-License-Identifier: MIT
#include "gridkit/host/text/number_text.h"

#include <charconv>
#include <cmath>

namespace gridkit::host {

// Formats the magnitude, then rebuilds the sign and the decimal point from the mantissa digits and
// the exponent. NaN, the infinities and zero are handled first because the scientific form has no
// digits to place for them.
std::string PlainNumberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";

  // d.dddddddddddddde±x: fifteen significant digits, then placed by hand.
  char buffer[40];
  // Precision 14 after the point in scientific form gives 15 significant digits, for example 12.5
  // prints as "1.25000000000000e+01".
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                     std::chars_format::scientific, 14);
  const std::string_view printed(buffer, static_cast<size_t>(written.ptr - buffer));
  const size_t e = printed.find('e');
  std::string digits;
  for (char c : printed.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  std::string_view exponentText = printed.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);  // from_chars takes no '+'
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // Trailing zeros go but one digit always stays, so "125000000000000" becomes "125".
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  const int pointAt = exponent + 1;  // digits before the decimal point
  // For 0.001 the digits are "1" and the exponent -3, so pointAt is -2 and the text is "0." + "00"
  // + "1" = "0.001".
  if (pointAt <= 0) {
    text += "0.";
    text.append(static_cast<size_t>(-pointAt), '0');
    text += digits;
  } else if (static_cast<size_t>(pointAt) >= digits.size()) {
    text += digits;
    text.append(static_cast<size_t>(pointAt) - digits.size(), '0');
  } else {
    text += digits.substr(0, static_cast<size_t>(pointAt));
    text += '.';
    text += digits.substr(static_cast<size_t>(pointAt));
  }
  return text;
}

}  // namespace gridkit::host
