// SPDX-License-Identifier: MIT
#include "gridkit/host/spreadsheet/typed_input.h"

#include <optional>
#include <string>

#include "gridkit/host/regional/date_recognition.h"
#include "gridkit/host/text/blanks.h"
#include "gridkit/host/text/number_scan.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

namespace {

// Holds the result of a successful parse: the value, already divided by 100 for a percent, and the
// flags that choose the implied format.
struct ParsedNumber {
  double value = 0;
  bool grouped = false;
  bool exponent = false;
  bool percent = false;
  size_t decimals = 0;
};

// Significant digits of the mantissa: from its first non-zero digit, less
// the zeros that end the decimals, which carry no digits of the value.
size_t SignificantDigits(std::string_view t, const NumberScan& scan) {
  // Counts only digits, so grouping commas do not shift positions.
  size_t index = 0;  // in the digits, commas and point left out
  size_t first = std::string_view::npos;
  for (size_t i = scan.integerBegin; i < scan.integerEnd; ++i) {
    if (t[i] == ',') continue;
    if (first == std::string_view::npos && t[i] != '0') first = index;
    ++index;
  }
  // Example: for 0.0120 the integer zero takes index 0 and the fraction digits take 1 to 4, giving
  // first 2 and last 4, so 2 significant digits.
  size_t last = index;
  for (size_t i = scan.fractionBegin; i < scan.fractionEnd; ++i, ++index) {
    if (t[i] == '0') continue;
    if (first == std::string_view::npos) first = index;
    last = index + 1;
  }
  return first == std::string_view::npos ? 0 : last - first;
}

// A number as typed: sign, digits optionally grouped by commas in threes,
// decimal point, exponent, trailing percent sign. Leading zeros and more than
// fifteen significant digits leave the text a text.
std::optional<ParsedNumber> ParseTypedNumber(std::string_view t) {
  const NumberScan scan = ScanNumber(t, {.commas = true, .percent = true});
  // The scan must cover the whole trimmed text, so a text such as 12abc stays text.
  if (!scan.Found() || scan.length != t.size()) return {};
  if (!scan.wellGrouped || scan.LeadingZero(t)) return {};  // 007 stays a code
  // A 16-digit mantissa stays text, because a double cannot show all of its digits.
  if (SignificantDigits(t, scan) > 15) return {};
  const NumberValue number = ValueOfScan(t, scan);
  if (number.range != NumberRange::InRange) return {};

  ParsedNumber parsed;
  // 50% is stored as 0.5.
  parsed.value = scan.percent ? number.value / 100 : number.value;
  parsed.grouped = scan.grouped;
  parsed.exponent = scan.HasExponent();
  parsed.percent = scan.percent;
  parsed.decimals = scan.Decimals();
  return parsed;
}

std::string NumberFormatFor(const ParsedNumber& n) {
  // Percent comes before exponent and grouping; any decimals give two fixed places, so 12.345%
  // gets 0.00%.
  if (n.percent) return n.decimals > 0 ? "0.00%" : "0%";
  if (n.exponent) return "0.00E+00";
  if (n.grouped) return n.decimals > 0 ? "#,##0.00" : "#,##0";
  // A plain number leaves the cell General.
  return {};
}

std::string DateFormatFor(const RecognizedDateTime& d, const RegionalSettings& settings) {
  std::string time;
  if (d.hasTime) {
    // Seconds show only when they are non-zero, so 9:30:00 gets h:mm.
    time = d.second != 0 ? "h:mm:ss" : "h:mm";
    if (d.twelveHour) time += " AM/PM";
  }
  if (!d.hasDate) return time;
  // Builds the time part itself rather than using ShortDateFormat's withTime, so seconds and AM/PM
  // are kept.
  return d.hasTime ? ShortDateFormat(settings) + " " + time : ShortDateFormat(settings);
}

}  // namespace

std::string ShortDateFormat(const RegionalSettings& settings, bool withTime) {
  std::string date;
  switch (settings.dateOrder) {
    case DateOrder::MonthDayYear:
      date = "m/d/yyyy";
      break;
    case DateOrder::YearMonthDay:
      date = "yyyy-mm-dd";
      break;
    case DateOrder::DayMonthYear:
      date = "dd/mm/yyyy";
      break;
  }
  return withTime ? date + " h:mm" : date;
}

TypedInput InterpretTypedInput(std::string_view text, const RegionalSettings& settings) {
  TypedInput input;
  // Empty text returns kind Empty with number 0; any other text starts as Text.
  if (text.empty()) return input;
  input.kind = CellKind::Text;
  // Checked before trimming, so only a first character of = keeps the text out of further parsing.
  if (text[0] == '=') return input;

  const std::string_view t = TrimBlanks(text);
  if (t.empty()) return input;
  if (EqualIgnoringCase(t, "TRUE") || EqualIgnoringCase(t, "FALSE")) {
    input.kind = CellKind::Boolean;
    // The match has already succeeded, so the first letter alone tells TRUE from FALSE.
    input.number = (t[0] == 'T' || t[0] == 't') ? 1 : 0;
    return input;
  }
  // Booleans come first, then numbers, then dates, so a text that parses as a number never reaches
  // date recognition.
  if (auto number = ParseTypedNumber(t)) {
    input.kind = CellKind::Number;
    input.number = number->value;
    input.impliedFormat = NumberFormatFor(*number);
    return input;
  }
  if (auto date = RecognizeDateTime(t, settings)) {
    input.kind = CellKind::Date;
    input.number = date->serial;
    input.impliedFormat = DateFormatFor(*date, settings);
    return input;
  }
  return input;
}

}  // namespace gridkit::host
