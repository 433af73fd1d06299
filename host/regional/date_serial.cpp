// SPDX-License-Identifier: MIT
#include "gridkit/host/regional/date_serial.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "gridkit/host/error.h"

namespace gridkit::host {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Serial 0. Subtracting it from a sys_days gives the true count of days, which is negative for
// dates before it.
constexpr sys_days kEpoch{std::chrono::year{1899} / 12 / 30};
// True day count of 1 March 1900, the first day the spreadsheet numbers
// correctly; the days before it in 1900 are numbered one short.
constexpr int64_t kFirstTrueDay = 61;
// The serial of the 29 February 1900 that never was. FromSerial maps it by hand, since no calendar
// date has that count.
constexpr int64_t kLeapBugDay = 60;
constexpr int64_t kSecondsPerDay = 86400;

// Worked counts: 31 December 1899 is 1, 1 January 1900 is 2, 28 February 1900 is 60 and 1 March
// 1900 is 61.
constexpr int64_t TrueDayCount(const year_month_day& date) {
  return (sys_days{date} - kEpoch).count();
}

// These are the true counts of the first and last dates any serial may name. kFirstDay is far
// below zero.
constexpr int64_t kFirstDay = TrueDayCount(std::chrono::year{1} / 1 / 1);
constexpr int64_t kLastDay = TrueDayCount(std::chrono::year{9999} / 12 / 31);

year_month_day MakeDate(int year, int month, int day) {
  return year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}};
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
  // Range checks first: the calendar types hold only small values.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  return MakeDate(year, month, day).ok();
}

double DateSerial(int year, int month, int day) {
  if (year < 1900 || !IsValidDate(year, month, day)) throw Error::Standard(err::kInvalidCall);
  const int64_t count = TrueDayCount(MakeDate(year, month, day));
  // Counts below 61 lose one, so 1 January 1900 (true 2) is serial 1 and 28 February (true 60) is
  // 59. From 1 March the count is unchanged, which leaves serial 60 free for the phantom leap day.
  return static_cast<double>(count < kFirstTrueDay ? count - 1 : count);
}

std::optional<double> AnyDateSerial(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) return std::nullopt;
  if (year >= 1900) return DateSerial(year, month, day);
  const int64_t count = TrueDayCount(MakeDate(year, month, day));
  // Before 1900 the true count is used as it stands. 31 December 1899 counts 1 and would clash
  // with serial 1 (1 January 1900), so it is refused, while 30 December gives 0 and earlier days
  // give negative serials.
  if (count > 0) return std::nullopt;
  return static_cast<double>(count);
}

double TimeSerial(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw Error::Standard(err::kInvalidCall);
  }
  // Example: 18:00:00 is 64800 / 86400 = 0.75.
  return static_cast<double>(hour * 3600 + minute * 60 + second) / kSecondsPerDay;
}

CivilDateTime FromSerial(double serial) {
  // The rough check keeps the rounding below within range (and rejects NaN).
  if (!(serial >= static_cast<double>(kFirstDay - 1) &&
        serial <= static_cast<double>(kLastDay + 1))) {
    throw Error::Standard(err::kInvalidCall);
  }
  // Rounding the whole serial to seconds lets a fraction near midnight carry into the next day.
  // For example, 1.99999999 gives 172800 seconds, which is day 2 at 00:00:00.
  const int64_t total = std::llround(serial * kSecondsPerDay);
  int64_t dayCount = total / kSecondsPerDay;
  int64_t seconds = total % kSecondsPerDay;
  // Integer division truncates toward zero, so negative serials need this step. For -0.25, the
  // total is -21600, which gives day 0 and -21600 seconds. After the adjustment that becomes day
  // -1 with 64800 seconds, read as 29 December 1899 at 18:00.
  if (seconds < 0) {
    seconds += kSecondsPerDay;
    --dayCount;
  }
  // This is the exact range check, made after rounding. The rough check above only keeps llround
  // in range.
  if (dayCount < kFirstDay || dayCount > kLastDay) throw Error::Standard(err::kInvalidCall);

  CivilDateTime result;
  if (dayCount == kLeapBugDay) {
    result.year = 1900;
    result.month = 2;
    result.day = 29;
  } else {
    // Serials 1 to 59 are one short of the true count, so one is added back; serial 1 becomes true
    // day 2, 1 January 1900. Serial 0 and negative serials stay as they are.
    const int64_t trueCount = dayCount >= 1 && dayCount < kLeapBugDay ? dayCount + 1 : dayCount;
    const year_month_day date{kEpoch + days{trueCount}};
    result.year = static_cast<int>(date.year());
    result.month = static_cast<int>(static_cast<unsigned>(date.month()));
    result.day = static_cast<int>(static_cast<unsigned>(date.day()));
  }
  result.hour = static_cast<int>(seconds / 3600);
  result.minute = static_cast<int>(seconds / 60 % 60);
  result.second = static_cast<int>(seconds % 60);
  return result;
}

}  // namespace gridkit::host
