// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/displayed_text.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "gridkit/host/error.h"
#include "gridkit/host/regional/date_format.h"
#include "gridkit/host/text/fixed_decimal_text.h"
#include "gridkit/host/text/number_text.h"

namespace gridkit::engine {

namespace {

// Counts the zeros right after the first point: "#,##0.00" gives 2, "0.0#" gives 1, no point gives
// 0.
int DecimalsAfterPoint(std::string_view format) {
  const size_t point = format.find('.');
  if (point == std::string_view::npos) return 0;
  int decimals = 0;
  for (size_t i = point + 1; i < format.size() && format[i] == '0'; ++i)
    ++decimals;
  return decimals;
}

// Commas go in every three digits leftward from the point, stopping before a leading minus:
// -1234567.5 with one decimal gives "-1234567.5", then "-1234,567.5", then "-1,234,567.5".
std::string Grouped(double number, int decimals) {
  std::string text = FixedDecimalText(number, decimals);
  const size_t digitsBegin = text[0] == '-' ? 1 : 0;
  size_t integerEnd = text.find('.');
  if (integerEnd == std::string::npos) integerEnd = text.size();
  for (size_t i = integerEnd; i > digitsBegin + 3; i -= 3)
    text.insert(i - 3, 1, ',');
  return text;
}

// 12345 with two decimals gives "1.23e+04" and then "1.23E+04". Text without an e, or with nothing
// after the exponent's sign, is returned unchanged.
std::string Scientific(double number, int decimals) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number,
                                    std::chars_format::scientific, decimals);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = text.find('e');
  if (e == std::string_view::npos || e + 2 >= text.size()) return std::string(text);
  // The spreadsheet shows E+04, at least two exponent digits.
  const std::string_view digits = text.substr(e + 2);
  return std::string(text.substr(0, e)) + "E" + text[e + 1] + (digits.size() < 2 ? "0" : "") +
         std::string(digits);
}

// A y, d, h or s in either case makes the format a date; m alone does not, so "0.00" and "mm" are
// not dates here.
bool IsDateFormat(std::string_view format) {
  for (char c : format) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == 'y' || lower == 'd' || lower == 'h' || lower == 's') return true;
  }
  return false;
}

// The spreadsheet's date format as a pattern of FormatDateTime: its m is a
// month unless it follows an hour or comes before seconds, where it is a
// minute.
std::string DatePattern(std::string_view format) {
  // Letters outside runs of m are copied as they stand, and each run keeps its length: "d-mm-yyyy"
  // gives "d-MM-yyyy", "h:mm" keeps "mm", and "mm:ss" keeps "mm" because s follows past the colon.
  std::string pattern;
  char previousLetter = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != 'm' && c != 'M') {
      if (std::isalpha(static_cast<unsigned char>(c))) previousLetter = c;
      pattern.push_back(c);
      continue;
    }
    size_t end = i;
    while (end < format.size() && (format[end] == 'm' || format[end] == 'M'))
      ++end;
    size_t next = end;
    while (next < format.size() && !std::isalpha(static_cast<unsigned char>(format[next])))
      ++next;
    const bool minute = previousLetter == 'h' || previousLetter == 'H' ||
                        (next < format.size() && (format[next] == 's' || format[next] == 'S'));
    pattern.append(end - i, minute ? 'm' : 'M');
    // A run counts as the previous letter, so an m run after it is not taken for a minute by an
    // earlier h.
    previousLetter = 'm';
    // The loop's ++i then lands on the first character after the run.
    i = end - 1;
  }
  return pattern;
}

}  // namespace

// Numbers and dates try the format in this order: General or empty, a trailing %, E+, date
// letters, a comma, then fixed decimals. So 0.1234 in "0.00%" shows "12.34%".
std::string DisplayedText(CellKind kind, double number, std::string_view text,
                          std::string_view numberFormat, const RegionalSettings& regional) {
  switch (kind) {
    case CellKind::Empty:
      return {};
    case CellKind::Text:
      return std::string(text);
    case CellKind::Boolean:
      return number != 0 ? "TRUE" : "FALSE";
    case CellKind::Number:
    case CellKind::Date:
      break;
  }
  if (numberFormat.empty() || numberFormat == "General") return PlainNumberText(number);
  const int decimals = DecimalsAfterPoint(numberFormat);
  if (numberFormat.ends_with('%')) return FixedDecimalText(number * 100, decimals) + "%";
  if (numberFormat.find("E+") != std::string_view::npos) return Scientific(number, decimals);
  if (IsDateFormat(numberFormat)) {
    try {
      return FormatDateTime(number, DatePattern(numberFormat), regional);
    } catch (const Error&) {
      return std::string(numberFormat.size(), '#');  // a serial no date stands for
    }
  }
  if (numberFormat.find(',') != std::string_view::npos) return Grouped(number, decimals);
  return FixedDecimalText(number, decimals);
}

// Accepts only "#,##0" or "#,##0." followed by zeros, nine characters at most. The length adds
// sign, digits, commas and the point with its decimals: -12345.6 in "#,##0.00" gives 1 + 5 + 1 + 3
// = 10, as "-12,345.60".
std::optional<size_t> GroupedTextLength(CellKind kind, double number,
                                        std::string_view numberFormat) {
  if (kind != CellKind::Number) return std::nullopt;
  size_t decimals = 0;
  if (numberFormat.starts_with("#,##0.") && numberFormat.size() <= 9 &&
      numberFormat.find_first_not_of('0', 6) == std::string_view::npos) {
    decimals = numberFormat.size() - 6;
  } else if (numberFormat != "#,##0") {
    return std::nullopt;
  }
  // From 1 on the sign shows; up to one less than the next power of ten no
  // rounding carries into another digit.
  const double size = std::fabs(number);
  // NaN fails both comparisons and gets no length, as do sizes below 1 and from 1e15 on.
  if (!(size >= 1 && size < 1e15)) return std::nullopt;
  size_t digits = 1;
  double next = 10;
  // Counts the integer digits: 999.7 ends with next 1000 and digits 3.
  while (size >= next) {
    next *= 10;
    ++digits;
  }
  // 999.7 lies above 999 and could round up to "1,000", a digit more, so no length is told.
  if (size > next - 1) return std::nullopt;
  return (number < 0 ? 1 : 0) + digits + (digits - 1) / 3 + (decimals > 0 ? decimals + 1 : 0);
}

}  // namespace gridkit::engine
