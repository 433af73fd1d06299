// SPDX-License-Identifier: MIT
#include "cell_text.h"

#include <cmath>

#include "gridkit/host/regional/date_format.h"
#include "gridkit/host/text/fixed_decimal_text.h"

namespace gridkit::lookup {

namespace {

std::string Quoted(const std::string& separator) {
  return "\"" + separator + "\"";
}

}  // namespace

CellTexts::CellTexts(host::RegionalSettings regional) : regional_(std::move(regional)) {
  const std::string sep = Quoted(regional_.dateSeparator);
  const std::string tsep = Quoted(regional_.timeSeparator);
  switch (regional_.dateOrder) {
    case host::DateOrder::DayMonthYear:
      datePattern_ = "dd" + sep + "MM" + sep + "yyyy";
      break;
    case host::DateOrder::MonthDayYear:
      datePattern_ = "M" + sep + "d" + sep + "yyyy";
      break;
    case host::DateOrder::YearMonthDay:
      datePattern_ = "yyyy" + sep + "MM" + sep + "dd";
      break;
  }
  // Month-first settings keep the 12-hour clock.
  timePattern_ = regional_.dateOrder == host::DateOrder::MonthDayYear
                     ? "h" + tsep + "mm" + tsep + "ss AM/PM"
                     : "HH" + tsep + "mm" + tsep + "ss";
  dateTimePattern_ = datePattern_ + " " + timePattern_;
}

// The user's short date, and the long time when there is a time of day.
std::string CellTexts::DateText(double serial) const {
  // The day a time belongs to, before 1900 too (-0.5 is noon of the day
  // before serial 0).
  const double day = std::floor(serial);
  const bool hasTime = serial != day;
  const std::string& pattern =
      !hasTime ? datePattern_ : (day == 0 ? timePattern_ : dateTimePattern_);
  return host::FormatDateTime(serial, pattern, regional_);
}

std::string CellTexts::Of(const host::Variant& value, int32_t type) const {
  if (value.IsNull()) return {};
  // A text in a double column (SQLite keeps what it is given) shows as it
  // is, not as a number made of it.
  if (type == host::ado::adDouble && value.IsNumber()) {
    return host::FixedDecimalText(value.ToDouble(), 2, regional_.decimalSeparator);
  }
  if (value.IsDate()) return DateText(value.As<host::Date>().serial);
  return value.ToText();
}

}  // namespace gridkit::lookup
