// SPDX-License-Identifier: MIT
#include "gridkit/host/control/property_value.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "gridkit/host/error.h"
#include "gridkit/host/number/round_half_even.h"
#include "gridkit/host/text/blanks.h"
#include "gridkit/host/text/characters.h"
#include "gridkit/host/text/number_scan.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/host/text/numeric_reading.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

namespace {

// Being noreturn lets each visitor branch that returns a value end in this call with no return
// statement.
[[noreturn]] void TypeMismatch() {
  throw Error::Standard(err::kTypeMismatch);
}

[[noreturn]] void Overflow() {
  throw Error::Standard(err::kOverflow);
}

// "&H80000005" or "0x80000005": the unsigned value of the hex digits.
bool ReadHexNumber(std::string_view s, double& value) {
  // A prefix needs at least one digit after it, so "&H" alone returns false and goes on to the
  // decimal checks.
  if (s.size() < 3) return false;
  const bool ampersand = s[0] == '&' && (s[1] == 'H' || s[1] == 'h');
  const bool zeroX = s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  if (!ampersand && !zeroX) return false;
  value = 0;
  // Digits build up in a double, so "&H80000005" gives 2147483653, never a negative Long; "0x1F"
  // gives 1*16+15 = 31.
  for (char c : s.substr(2)) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return false;
    value = value * 16 + digit;
  }
  // Only a digit string long enough to pass the double range reaches infinity; it raises Overflow
  // rather than Type mismatch.
  if (std::isinf(value)) Overflow();
  return true;
}

// A text that holds nothing but a number (blanks around it aside).
double TextNumber(std::string_view text) {
  const std::string_view s = TrimBlanks(text);
  double value = 0;
  if (ReadHexNumber(s, value)) return value;
  // Outside hex, the whole trimmed text must be one number as ScanNumber measures it, so "12abc"
  // or a blank text raise Type mismatch rather than reading a prefix.
  if (s.empty() || ScanNumber(s).length != s.size()) TypeMismatch();
  return ReadNumber(s);
}

// The numeric value of a number, a Boolean or a number text.
double NumericValue(const PropertyValue& v) {
  struct Visitor {
    double operator()(Nothing) const { TypeMismatch(); }
    double operator()(bool b) const { return b ? -1 : 0; }
    double operator()(int16_t n) const { return n; }
    double operator()(int32_t n) const { return n; }
    double operator()(float f) const { return f; }
    double operator()(double d) const { return d; }
    // Texts such as "True" are a Type mismatch here; only ToBool recognises the words.
    double operator()(const std::string& s) const { return TextNumber(s); }
    double operator()(OleColor c) const { return c.value; }
    double operator()(const StdFont&) const { TypeMismatch(); }
    double operator()(const StdPicture&) const { TypeMismatch(); }
    double operator()(Empty) const { return 0; }
    double operator()(Date d) const { return d.serial; }
  };
  return std::visit(Visitor{}, v);
}

// The rounded value, which must lie in [low, high].
double RoundedInRange(double x, double low, double high) {
  // NaN or infinity is refused first, because NaN fails both range comparisons below and would
  // slip through.
  if (!std::isfinite(x)) Overflow();
  // Halves go to the even neighbour: 32767.5 becomes 32768 and overflows an Int16, while -32768.5
  // becomes -32768 and is accepted.
  const double r = RoundHalfEven(x);
  if (r < low || r > high) Overflow();
  return r;
}

}  // namespace

bool ToBool(const PropertyValue& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  if (const std::string* s = std::get_if<std::string>(&v)) {
    const std::string_view t = TrimBlanks(*s);
    // The words match in any case after trimming; other texts must hold a number, so " 0 " is
    // False and "yes" is a Type mismatch.
    if (EqualIgnoringCase(t, "true")) return true;
    if (EqualIgnoringCase(t, "false")) return false;
  }
  // Any nonzero value is True, with no rounding first: 0.4 gives True.
  return NumericValue(v) != 0;
}

int16_t ToInt16(const PropertyValue& v) {
  if (const int16_t* n = std::get_if<int16_t>(&v)) return *n;
  // The cast cannot truncate, since RoundedInRange has already checked the bounds.
  return static_cast<int16_t>(RoundedInRange(NumericValue(v), -32768.0, 32767.0));
}

int32_t ToInt32(const PropertyValue& v) {
  if (const int32_t* n = std::get_if<int32_t>(&v)) return *n;
  return static_cast<int32_t>(RoundedInRange(NumericValue(v), -2147483648.0, 2147483647.0));
}

float ToSingle(const PropertyValue& v) {
  if (const float* f = std::get_if<float>(&v)) return *f;
  const double d = NumericValue(v);
  // From half a step above the largest single on, the value rounds to infinity.
  if (std::isfinite(d) && std::fabs(d) >= 0x1.ffffffp127) Overflow();
  return static_cast<float>(d);
}

double ToDouble(const PropertyValue& v) {
  return NumericValue(v);
}

std::string ToText(const PropertyValue& v) {
  struct Visitor {
    std::string operator()(Nothing) const { TypeMismatch(); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(int16_t n) const { return PlainNumberText(n); }
    std::string operator()(int32_t n) const { return PlainNumberText(n); }
    std::string operator()(float f) const {
      // A single shows the shortest digits that give it back (0.1, not
      // 0.100000001490116).
      if (!std::isfinite(f)) return PlainNumberText(f);
      char buffer[64];
      // Without a precision, to_chars writes the shortest text that reads back as the same float;
      // reading that text as a double keeps 0.1 instead of the float's exact widened value.
      const auto written = std::to_chars(buffer, buffer + sizeof buffer, f);
      double shortest = 0;
      std::from_chars(buffer, written.ptr, shortest);
      return PlainNumberText(shortest);
    }
    std::string operator()(double d) const { return PlainNumberText(d); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(OleColor c) const { return PlainNumberText(c.value); }
    std::string operator()(const StdFont&) const { TypeMismatch(); }
    std::string operator()(const StdPicture&) const { TypeMismatch(); }
    std::string operator()(Empty) const { return {}; }
    std::string operator()(Date d) const { return PlainNumberText(d.serial); }
  };
  return std::visit(Visitor{}, v);
}

uint32_t ToColor(const PropertyValue& v) {
  if (const OleColor* c = std::get_if<OleColor>(&v)) return c->value;
  // A negative Long holds the same bits as the colour.
  const double r = RoundedInRange(NumericValue(v), -2147483648.0, 4294967295.0);
  return r < 0 ? static_cast<uint32_t>(static_cast<int32_t>(r)) : static_cast<uint32_t>(r);
}

StdFont ToFont(const PropertyValue& v) {
  if (const StdFont* f = std::get_if<StdFont>(&v)) return *f;
  TypeMismatch();
}

StdPicture ToPicture(const PropertyValue& v) {
  if (const StdPicture* p = std::get_if<StdPicture>(&v)) return *p;
  // Nothing gives a default picture; every other kind, Empty included, is a Type mismatch.
  if (std::holds_alternative<Nothing>(v)) return StdPicture{};
  TypeMismatch();
}

}  // namespace gridkit::host
