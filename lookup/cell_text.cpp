#include "cell_text.h"

#include <cmath>

#include "gridkit/host/regional/date_format.h"
#include "gridkit/host/text/fixed_decimal_text.h"

namespace gridkit::lookup {

namespace {

// The user's short date, and the long time when there is a time of day.
std::string DateText(double serial, const host::RegionalSettings& regional) {
  std::string date;
  const std::string& sep = regional.dateSeparator;
  switch (regional.dateOrder) {
    case host::DateOrder::DayMonthYear:
      date = "dd\"" + sep + "\"MM\"" + sep + "\"yyyy";
      break;
    case host::DateOrder::MonthDayYear:
      date = "M\"" + sep + "\"d\"" + sep + "\"yyyy";
      break;
    case host::DateOrder::YearMonthDay:
      date = "yyyy\"" + sep + "\"MM\"" + sep + "\"dd";
      break;
  }
  const std::string& tsep = regional.timeSeparator;
  const std::string time = regional.dateOrder == host::DateOrder::MonthDayYear
                               ? "h\"" + tsep + "\"mm\"" + tsep + "\"ss AM/PM"
                               : "HH\"" + tsep + "\"mm\"" + tsep + "\"ss";
  const double day = std::trunc(serial);
  const bool hasTime = serial != day;
  std::string pattern;
  if (day != 0 || !hasTime) pattern = date;
  if (hasTime) pattern += pattern.empty() ? time : " " + time;
  return host::FormatDateTime(serial, pattern, regional);
}

}  // namespace

std::string CellText(const host::Variant& value, int32_t type,
                     const host::RegionalSettings& regional) {
  if (value.IsNull()) return {};
  if (type == host::ado::adDouble) {
    return host::FixedDecimalText(value.ToDouble(), 2, regional.decimalSeparator);
  }
  if (value.IsDate()) return DateText(value.As<host::Date>().serial, regional);
  return value.ToText();
}

}  // namespace gridkit::lookup
