// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "gridkit/host_export.h"

namespace gridkit::host {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

/// The user's regional settings as the kit reads them: date order and
/// separators, month names, AM/PM designators and number separators. The host
/// passes them to the components; English (United Kingdom) is the default.
struct GRIDKIT_HOST_EXPORT RegionalSettings {
  /// The order of day, month and year in a short date.
  DateOrder dateOrder = DateOrder::DayMonthYear;
  /// Between the parts of a short date.
  std::string dateSeparator = "/";
  /// Between the parts of a time.
  std::string timeSeparator = ":";
  /// The months' full names, January first.
  std::array<std::string, 12> monthNames{"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
  /// The months' short names, January first.
  std::array<std::string, 12> monthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  /// After a time before noon.
  std::string amDesignator = "AM";
  /// After a time from noon.
  std::string pmDesignator = "PM";
  /// Between the whole number and its decimals.
  std::string decimalSeparator = ".";
  /// Between groups of three digits.
  std::string thousandsSeparator = ",";

  /// English (United Kingdom): day first, "/", 24-hour clock.
  static RegionalSettings Default();
  /// English (United States): month first, "/".
  static RegionalSettings EnglishUnitedStates();
  /// German (Germany): day first, ".", decimal comma.
  static RegionalSettings GermanGermany();
};

}  // namespace gridkit::host
