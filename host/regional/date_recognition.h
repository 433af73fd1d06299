// SPDX-License-Identifier: MIT
#pragma once
// Recognition of the dates and times a user would type into a cell under the
// given regional settings: numeric dates in the settings' order (a leading
// four-digit year always reads year-month-day), dates with month names,
// times with an optional AM/PM designator, and a date followed by a time.
// Called for every cell of large exports, so texts that cannot be a date are
// turned away early and without allocating.

#include <optional>
#include <string_view>

#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// A date, a time or both, as recognised in a typed text.
struct GRIDKIT_HOST_EXPORT RecognizedDateTime {
  /// Whether a date was found.
  bool hasDate = false;
  /// Whether a time was found.
  bool hasTime = false;
  int year = 0;             ///< set when hasDate
  int month = 0;            ///< set when hasDate
  int day = 0;              ///< set when hasDate
  int hour = 0;             ///< set when hasTime
  int minute = 0;           ///< set when hasTime
  int second = 0;           ///< set when hasTime
  bool twelveHour = false;  ///< the time carried an AM/PM designator
  /// Date serial plus the time fraction; a time alone counts as 30 December
  /// 1899, so its serial is the time fraction.
  double serial = 0;
};

/// The date and/or time the text holds (surrounding blanks allowed), or
/// nothing when the text is anything else.
GRIDKIT_HOST_EXPORT std::optional<RecognizedDateTime> RecognizeDateTime(
    std::string_view text, const RegionalSettings& settings);

}  // namespace gridkit::host
