// SPDX-License-Identifier: MIT
#pragma once
// Date serials of the spreadsheet's 1900 date system: whole days counted from
// 30 December 1899 (serial 0), the time of day as the fraction. Like the
// spreadsheet, the count holds a 29 February 1900 that never was (serial 60),
// so that 1 January 1900 is 1 and every serial from 1 shows the same date as
// in the spreadsheet applications.

#include <optional>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// True for a real day of the Gregorian calendar in the years 1 to 9999.
GRIDKIT_HOST_EXPORT bool IsValidDate(int year, int month, int day);

/// The serial of a date from 1 January 1900 to 31 December 9999; raises
/// "Invalid procedure call or argument" for any other date or no date at all.
GRIDKIT_HOST_EXPORT double DateSerial(int year, int month, int day);

/// The serial of any real date of the years 1 to 9999, for dates that come
/// from outside (a record set): from 1 January 1900 as DateSerial gives it;
/// before, the days counted back from serial 0 (30 December 1899), as
/// FromSerial reads them. 31 December 1899 has no serial (1 is 1 January
/// 1900): nothing, as for a date that is not real.
GRIDKIT_HOST_EXPORT std::optional<double> AnyDateSerial(int year, int month, int day);

/// The fraction of a day of a time of day (hour 0-23, minute and second
/// 0-59); raises "Invalid procedure call or argument" outside those ranges.
GRIDKIT_HOST_EXPORT double TimeSerial(int hour, int minute, int second);

/// A date and time by its parts.
struct GRIDKIT_HOST_EXPORT CivilDateTime {
  ///@{
  /// A part of the date or time: year, month (1-12), day (1-31), hour (0-23), minute, second.
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  ///@}

  bool operator==(const CivilDateTime&) const = default;
};

/// The date and time of a serial, rounded to the nearest second. Serial 60
/// gives 29 February 1900, as the spreadsheet shows it. Raises "Invalid
/// procedure call or argument" for a serial that is not a number or falls
/// outside the years 1 to 9999.
GRIDKIT_HOST_EXPORT CivilDateTime FromSerial(double serial);

}  // namespace gridkit::host
