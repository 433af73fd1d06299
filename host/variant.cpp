// SPDX-License-Identifier: MIT
#include "gridkit/host/variant.h"

#include <algorithm>

#include "gridkit/host/error.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/host/text/numeric_reading.h"

namespace gridkit::host {

// For example, "-012.50" gives negative, whole "012" and fraction "50", which trim to "12" and
// "5", giving "-12.5".
Decimal Decimal::FromText(std::string_view text) {
  std::string_view rest = text;
  const bool negative = !rest.empty() && rest.front() == '-';
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) rest.remove_prefix(1);
  const size_t point = rest.find('.');
  std::string_view whole = rest.substr(0, point);
  // With no point the fraction is empty, and "5." also gives an empty fraction.
  std::string_view fraction = point == std::string_view::npos ? "" : rest.substr(point + 1);
  const auto allDigits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // A lone sign or a lone "." leaves both parts empty and is refused, as is any non-digit such as
  // an exponent or a second point.
  if ((whole.empty() && fraction.empty()) || !allDigits(whole) || !allDigits(fraction))
    throw Error::Standard(err::kTypeMismatch);
  while (whole.size() > 1 && whole.front() == '0')
    whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.remove_suffix(1);
  // A text such as ".5" has an empty whole part, which becomes "0", giving "0.5".
  if (whole.empty()) whole = "0";
  // A zero value such as "-0.00" drops its sign and becomes "0", so equal values share one text
  // and compare equal.
  const bool zero = whole == "0" && fraction.empty();
  std::string plain = negative && !zero ? "-" : "";
  plain.append(whole);
  if (!fraction.empty()) plain.append(".").append(fraction);
  return Decimal{std::move(plain)};
}

bool Variant::IsNumber() const {
  return std::holds_alternative<int16_t>(value_) || std::holds_alternative<int32_t>(value_) ||
         std::holds_alternative<int64_t>(value_) || std::holds_alternative<double>(value_) ||
         std::holds_alternative<Decimal>(value_);
}

double Variant::ToDouble() const {
  struct Visitor {
    double operator()(Empty) const { return 0; }
    double operator()(Null) const { throw Error::Standard(err::kTypeMismatch); }
    double operator()(int16_t v) const { return v; }
    double operator()(int32_t v) const { return v; }
    // An int64 beyond 2^53 in magnitude can round in this conversion.
    double operator()(int64_t v) const { return static_cast<double>(v); }
    double operator()(double v) const { return v; }
    // The decimal text is read as a double, so digits beyond a double's precision are lost.
    double operator()(const Decimal& v) const { return ReadNumber(v.text); }
    double operator()(const std::string& v) const { return ReadNumber(v); }
    double operator()(Date v) const { return v.serial; }
    // True reads as -1, not 1.
    double operator()(bool v) const { return v ? -1 : 0; }
    double operator()(ObjectRef) const { throw Error::Standard(err::kTypeMismatch); }
  };
  return std::visit(Visitor{}, value_);
}

std::string Variant::ToText() const {
  struct Visitor {
    std::string operator()(Empty) const { return {}; }
    std::string operator()(Null) const { throw Error::Standard(err::kTypeMismatch); }
    std::string operator()(int16_t v) const { return std::to_string(v); }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    // At most 15 significant digits and never an exponent, so 0.1 + 0.2 shows as "0.3".
    std::string operator()(double v) const { return PlainNumberText(v); }
    std::string operator()(const Decimal& v) const { return v.text; }
    std::string operator()(const std::string& v) const { return v; }
    // A date shows as its serial number, not as a formatted date.
    std::string operator()(Date v) const { return PlainNumberText(v.serial); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(ObjectRef) const { throw Error::Standard(err::kTypeMismatch); }
  };
  return std::visit(Visitor{}, value_);
}

}  // namespace gridkit::host
