#include "gridkit/host/text/fixed_decimal_text.h"

#include <cmath>

#include "gridkit/host/text/number_text.h"

namespace gridkit::host {

std::string FixedDecimalText(double value, int decimals, std::string_view decimalSeparator) {
  if (!std::isfinite(value)) return PlainNumberText(value);
  if (decimals < 0) decimals = 0;
  // The plain text form holds the fifteen digits the user sees.
  std::string plain = PlainNumberText(std::fabs(value));
  const size_t point = plain.find('.');
  std::string whole = plain.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : plain.substr(point + 1);
  const auto places = static_cast<size_t>(decimals);
  const bool roundUp = fraction.size() > places && fraction[places] >= '5';
  fraction.resize(places, '0');
  if (roundUp) {
    // Carry from the last kept digit leftwards, through the point.
    std::string digits = whole + fraction;
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') {
      digits[i - 1] = '0';
      --i;
    }
    if (i == 0) {
      digits.insert(0, "1");
    } else {
      ++digits[i - 1];
    }
    whole = digits.substr(0, digits.size() - places);
    fraction = digits.substr(digits.size() - places);
  }
  const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                    fraction.find_first_not_of('0') == std::string::npos;
  std::string text = value < 0 && !zero ? "-" : "";
  text += whole;
  if (places > 0) text.append(decimalSeparator).append(fraction);
  return text;
}

}  // namespace gridkit::host
