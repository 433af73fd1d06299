// SPDX-License-Identifier: MIT
#include "gridkit/host/regional/regional_settings.h"

namespace gridkit::host {

// All fields keep their member initializers, which describe English (United Kingdom).
RegionalSettings RegionalSettings::Default() {
  return RegionalSettings{};
}

// Only the date order differs. Separators, month names and designators stay the defaults.
RegionalSettings RegionalSettings::EnglishUnitedStates() {
  RegionalSettings settings;
  settings.dateOrder = DateOrder::MonthDayYear;
  return settings;
}

RegionalSettings RegionalSettings::GermanGermany() {
  RegionalSettings settings;
  settings.dateSeparator = ".";
  settings.monthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                         "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  settings.monthAbbreviations = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                 "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  // Empty designators never match in date recognition, because MatchFolded returns 0 for an empty
  // name, so there only the English "AM" and "PM" are read.
  settings.amDesignator = "";
  settings.pmDesignator = "";
  settings.decimalSeparator = ",";
  settings.thousandsSeparator = ".";
  return settings;
}

}  // namespace gridkit::host
