// SPDX-License-Identifier: MIT
#pragma once
// The one scanner of decimal numbers written with "." as the point: a sign,
// integer digits (grouped by commas where the syntax allows), a point and
// decimals, an exponent, and a trailing percent sign where allowed. It says
// where each part stands; each caller decides which shapes it takes. Nothing
// here depends on the C locale.

#include <cstddef>
#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// What a number may hold besides digits, a sign, a point and an exponent.
struct NumberSyntax {
  /// Commas may stand among the integer digits, after the first digit.
  bool commas = false;
  /// A "%" may follow the number.
  bool percent = false;
};

/// Where the parts of a number stand in a text.
struct NumberScan {
  /// Characters from the start of the text that form the number: 0 when the
  /// text does not start with one (a number needs at least one digit).
  size_t length = 0;
  bool sign = false;  ///< a leading "+" or "-"
  /// Whether the sign is "-".
  bool negative = false;
  /// The integer part, commas included, and its number of digits.
  size_t integerBegin = 0;
  /// <end of the integer part
  size_t integerEnd = 0;
  /// <digits of the integer part
  size_t integerDigits = 0;
  bool grouped = false;  ///< commas among the integer digits
  /// Every comma group well formed: 1 to 3 digits before the first comma,
  /// exactly 3 after each.
  bool wellGrouped = true;
  /// Whether a point follows the integer part.
  bool point = false;
  /// The digits after the point.
  size_t fractionBegin = 0;
  /// <end of the digits after the point
  size_t fractionEnd = 0;
  /// "e" or "E", its sign and digits; empty when there is no exponent (an "e"
  /// without digits is not part of the number).
  size_t exponentBegin = 0;
  /// <end of the exponent
  size_t exponentEnd = 0;
  /// Whether a "%" follows.
  bool percent = false;

  /// Whether the text starts with a number.
  bool Found() const { return length > 0; }
  /// The number of digits after the point.
  size_t Decimals() const { return fractionEnd - fractionBegin; }
  /// Whether the number has an exponent.
  bool HasExponent() const { return exponentEnd > exponentBegin; }
  /// An integer part of more than one digit that starts with 0 ("007").
  bool LeadingZero(std::string_view text) const {
    return integerDigits > 1 && text[integerBegin] == '0';
  }
};

/// Scans the number at the start of text; blanks are not skipped.
GRIDKIT_HOST_EXPORT NumberScan ScanNumber(std::string_view text, NumberSyntax syntax = {});

enum class NumberRange { InRange, Underflow, Overflow };

/// A number's value and whether it fits a double.
struct NumberValue {
  double value = 0;  ///< 0 on underflow, infinity with the number's sign on overflow
  /// Whether the value fits.
  NumberRange range = NumberRange::InRange;
};

/// The value of a number that ScanNumber found in text, the percent sign left
/// aside: nearest double, below the smallest double an underflow, beyond the
/// largest an overflow.
GRIDKIT_HOST_EXPORT NumberValue ValueOfScan(std::string_view text, const NumberScan& scan);

}  // namespace gridkit::host
