// SPDX-License-Identifier: MIT
#include "gridkit/export/typed_cell_write.h"

#include <array>
#include <charconv>
#include <string>

#include "gridkit/host/regional/date_format.h"
#include "gridkit/host/regional/date_recognition.h"
#include "gridkit/host/text/blanks.h"
#include "gridkit/host/text/number_scan.h"

namespace gridkit::sheet {

namespace {

// The format for a number whose text is its value printed with 0 to 3
// decimals (1234, 12.5, -0.125, no sign "+", no leading zeros, no exponent);
// empty for any other shape.
std::string_view FixedDecimalFormat(std::string_view t) {
  const host::NumberScan scan = host::ScanNumber(t);
  if (scan.length != t.size() || (scan.sign && !scan.negative) || scan.integerDigits == 0 ||
      scan.LeadingZero(t) || scan.HasExponent()) {
    return {};
  }
  if (scan.point && (scan.Decimals() < 1 || scan.Decimals() > 3)) return {};
  const int decimals = static_cast<int>(scan.Decimals());
  constexpr std::array<std::string_view, 4> kFormats{"#,##0", "#,##0.0", "#,##0.00", "#,##0.000"};
  // Of up to fifteen digits, a decimal text is what its double prints as
  // with as many decimals, but for a negative zero, which prints unsigned.
  if (scan.integerDigits + scan.Decimals() <= 15) {
    const auto nonZero = [&](size_t begin, size_t end) {
      return t.substr(begin, end - begin).find_first_not_of('0') != std::string_view::npos;
    };
    if (!scan.negative || nonZero(scan.integerBegin, scan.integerEnd) ||
        nonZero(scan.fractionBegin, scan.fractionEnd)) {
      return kFormats[static_cast<size_t>(decimals)];
    }
  }
  const host::NumberValue number = host::ValueOfScan(t, scan);
  // Too large for a number: no decimal shape, so the text goes in as typed.
  if (number.range != host::NumberRange::InRange) return {};
  const double value = number.value == 0 ? 0 : number.value;  // no "-0"
  char printed[400];
  const auto [end, ec] =
      std::to_chars(printed, printed + sizeof printed, value, std::chars_format::fixed, decimals);
  if (ec != std::errc() || t != std::string_view(printed, static_cast<size_t>(end - printed))) {
    return {};
  }
  return kFormats[static_cast<size_t>(decimals)];
}

}  // namespace

bool ReadsAsNumber(std::string_view text) {
  const std::string_view t = host::TrimBlanks(text);
  const host::NumberScan scan = host::ScanNumber(t, {.commas = true});
  return scan.Found() && scan.length == t.size();
}

void WriteTypedCell(host::Range cell, std::string_view text,
                    const host::RegionalSettings& regional) {
  if (ReadsAsNumber(text)) {
    const std::string_view format = FixedDecimalFormat(text);
    if (!format.empty()) cell.setNumberFormat(format);
    cell.setFormulaR1C1(text);
    return;
  }
  // A text with a time goes in as typed, where the sheet keeps date and time.
  const auto date = host::RecognizeDateTime(text, regional);
  if (date && date->hasDate && !date->hasTime) {
    cell.setNumberFormat("d-MM-yyyy");
    if (regional.dateOrder == host::DateOrder::DayMonthYear) {
      cell.setFormulaR1C1(host::FormatDateTime(date->serial, "d-MM-yyyy", regional));
    } else {
      // Reprinted day first, the text would be read back month first.
      cell.setValue(host::Date{date->serial});
    }
    return;
  }
  cell.setFormulaR1C1(text);
}

}  // namespace gridkit::sheet
