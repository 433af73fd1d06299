// SPDX-License-Identifier: MIT
#include "gridkit/host/text/number_scan.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "gridkit/host/text/characters.h"

namespace gridkit::host {

namespace {

size_t SkipDigits(std::string_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i]))
    ++i;
  return i;
}

// Whether the commas of an integer part stand in groups of three.
bool WellGrouped(std::string_view integer) {
  size_t group = 0;
  bool sawComma = false;
  for (char c : integer) {
    if (c != ',') {
      ++group;
      continue;
    }
    // A comma needs 1 to 3 digits before it, and exactly 3 once a comma has been seen. "1,234,567"
    // passes, "1234,567" fails on the group of 4, and "12,34" fails at the end on the group of 2.
    if (group == 0 || group > 3 || (sawComma && group != 3)) return false;
    sawComma = true;
    group = 0;
  }
  return !sawComma || group == 3;
}

// The decimal exponent of the number's first non-zero digit, to tell an
// underflow from an overflow; the exponent saturates far beyond any double.
int64_t LeadingDigitExponent(std::string_view text, const NumberScan& scan) {
  int64_t exponent = 0;
  if (scan.HasExponent()) {
    size_t i = scan.exponentBegin + 1;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    const auto [end, ec] =
        std::from_chars(text.data() + i, text.data() + scan.exponentEnd, exponent);
    (void)end;
    // Clamp so that adding the digit position can never overflow.
    constexpr int64_t kFar = std::numeric_limits<int32_t>::max();
    // An exponent too long for a 64-bit integer fails to parse and is clamped like a merely large
    // one. The sign is applied after clamping.
    if (ec != std::errc() || exponent > kFar) exponent = kFar;
    if (negative) exponent = -exponent;
  }
  // Position is the power of ten of each digit, counting down past commas and the point. In
  // "0.00123e-5" the 1 stands at -3, which gives -8.
  int64_t position = static_cast<int64_t>(scan.integerDigits) - 1;  // of the digit at hand
  for (size_t i = scan.integerBegin; i < scan.integerEnd; ++i) {
    if (text[i] == ',') continue;
    if (text[i] != '0') return position + exponent;
    --position;
  }
  for (size_t i = scan.fractionBegin; i < scan.fractionEnd; ++i, --position) {
    if (text[i] != '0') return position + exponent;
  }
  return 0;
}

}  // namespace

NumberScan ScanNumber(std::string_view s, NumberSyntax syntax) {
  NumberScan scan;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    scan.sign = true;
    scan.negative = s[i] == '-';
    ++i;
  }
  scan.integerBegin = i;
  // A comma counts only after a digit, so ",5" is not a number. Commas are noted here, and their
  // grouping is judged afterwards.
  while (i < s.size() &&
         (IsDigit(s[i]) || (syntax.commas && s[i] == ',' && scan.integerDigits > 0))) {
    if (s[i] == ',') {
      scan.grouped = true;
    } else {
      ++scan.integerDigits;
    }
    ++i;
  }
  scan.integerEnd = i;
  if (scan.grouped)
    scan.wellGrouped = WellGrouped(s.substr(scan.integerBegin, i - scan.integerBegin));
  if (i < s.size() && s[i] == '.') {
    scan.point = true;
    scan.fractionBegin = i + 1;
    i = scan.fractionEnd = SkipDigits(s, i + 1);
  } else {
    scan.fractionBegin = scan.fractionEnd = i;
  }
  // With no digit before or after the point, as in "+", "." or "-.e5", nothing is found and the
  // empty scan of length 0 is returned.
  if (scan.integerDigits == 0 && scan.Decimals() == 0) return NumberScan{};

  scan.exponentBegin = scan.exponentEnd = i;
  // An "e" joins the number only with at least one digit after its optional sign, so "2e" and
  // "2e+" both scan as "2", length 1.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) i = scan.exponentEnd = SkipDigits(s, j);
  }
  // The percent sign may only follow the whole number, exponent included: "1e2%".
  if (syntax.percent && i < s.size() && s[i] == '%') {
    scan.percent = true;
    ++i;
  }
  scan.length = i;
  return scan;
}

NumberValue ValueOfScan(std::string_view text, const NumberScan& scan) {
  // The number without sign, commas or percent, as from_chars reads it.
  std::string plain;
  // Sign, commas and percent are left out, and the sign is applied after conversion. from_chars
  // accepts no leading "+", so it reads only digits, point and exponent.
  plain.reserve(scan.exponentEnd - scan.integerBegin);
  for (size_t i = scan.integerBegin; i < scan.integerEnd; ++i) {
    if (text[i] != ',') plain.push_back(text[i]);
  }
  if (scan.point) {
    plain.push_back('.');
    plain.append(text.substr(scan.fractionBegin, scan.Decimals()));
  }
  plain.append(text.substr(scan.exponentBegin, scan.exponentEnd - scan.exponentBegin));

  NumberValue result;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), result.value);
  (void)end;
  // from_chars reports out of range for values both too small and too large, and the leading
  // digit's exponent tells them apart. "1e-400" (exponent -400) is an underflow to 0, and "1e400"
  // is an overflow to infinity.
  if (ec == std::errc::result_out_of_range) {
    if (LeadingDigitExponent(text, scan) < 0) {
      result = {0, NumberRange::Underflow};
    } else {
      result = {std::numeric_limits<double>::infinity(), NumberRange::Overflow};
    }
  }
  // Negating last turns a negative overflow into -infinity and a negative underflow into -0.
  if (scan.negative) result.value = -result.value;
  return result;
}

}  // namespace gridkit::host
