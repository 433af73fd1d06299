// SPDX-License-Identifier: MIT
#include "gridkit/host/regional/date_serial.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "gridkit/host/error.h"

namespace gridkit::host {
namespace {

// valid is compared only in the IsValidDate test; the raising test below reuses this struct with
// every flag false.
struct DateCase {
  int year;
  int month;
  int day;
  bool valid;
};

// The Gregorian leap rules apply: 2000 is a leap year, 1900 and 2100 are not, years run from 1 to
// 9999, and month 0, day 0 and negative months are rejected.
TEST(IsValidDateTest, Calendar) {
  const std::vector<DateCase> cases{
      {2004, 2, 29, true},  {2003, 2, 29, false}, {2000, 2, 29, true},   {1900, 2, 29, false},
      {2100, 2, 29, false}, {2004, 4, 30, true},  {2004, 4, 31, false},  {2004, 12, 31, true},
      {2004, 1, 31, true},  {2004, 13, 1, false}, {2004, 0, 1, false},   {2004, 1, 0, false},
      {2004, -1, 5, false}, {2004, 1, 32, false}, {1, 1, 1, true},       {9999, 12, 31, true},
      {0, 1, 1, false},     {10000, 1, 1, false}, {2004, 259, 1, false}, {2004, 1, 257, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(IsValidDate(c.year, c.month, c.day), c.valid);
  }
}

// serial is the exact whole number expected for the date.
struct SerialCase {
  int year;
  int month;
  int day;
  double serial;
};

// The serials the spreadsheet applications show for these dates.
const std::vector<SerialCase> kSerials{
    {1900, 1, 1, 1},     {1900, 1, 31, 31},   {1900, 2, 28, 59},
    {1900, 3, 1, 61},    {1900, 12, 31, 366}, {1904, 1, 1, 1462},
    {2000, 1, 1, 36526}, {2004, 3, 5, 38051}, {9999, 12, 31, 2958465},
};

// Each date goes both ways: DateSerial must give the listed number, and FromSerial must give the
// date back with a zero time. 28 February 1900 is 59 and 1 March 1900 is 61, leaving 60 for 29
// February 1900.
TEST(DateSerialTest, SpreadsheetNumbering) {
  for (const auto& c : kSerials) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(DateSerial(c.year, c.month, c.day), c.serial);
    const CivilDateTime back = FromSerial(c.serial);
    EXPECT_EQ(back, (CivilDateTime{c.year, c.month, c.day, 0, 0, 0}));
  }
}

TEST(DateSerialTest, AnyRealDateHasASerialThatReadsBack) {
  // AnyDateSerial reaches years before 1900, down to year 1, and returns an optional instead of
  // raising.
  for (const auto& [year, month, day] : std::vector<std::array<int, 3>>{{1, 1, 1},
                                                                        {100, 1, 1},
                                                                        {1850, 6, 1},
                                                                        {1899, 12, 30},
                                                                        {1900, 1, 1},
                                                                        {1900, 3, 1},
                                                                        {2024, 2, 29},
                                                                        {9999, 12, 31}}) {
    SCOPED_TRACE(testing::Message() << year << "-" << month << "-" << day);
    const std::optional<double> serial = AnyDateSerial(year, month, day);
    ASSERT_TRUE(serial.has_value());
    EXPECT_EQ(FromSerial(*serial), (CivilDateTime{year, month, day, 0, 0, 0}));
  }
  // Serial 0 is 30 December 1899 and 1 is 1 January 1900, so no whole number is left for 31
  // December 1899.
  EXPECT_EQ(AnyDateSerial(1899, 12, 30), 0.0);
  EXPECT_EQ(AnyDateSerial(1900, 1, 1), 1.0);
  // The one day the serials skip, and days that are not real.
  EXPECT_FALSE(AnyDateSerial(1899, 12, 31).has_value());
  EXPECT_FALSE(AnyDateSerial(1900, 2, 30).has_value());
  EXPECT_FALSE(AnyDateSerial(0, 1, 1).has_value());
}

// DateSerial raises err::kInvalidCall for any date without a serial, including 30 December 1899,
// which AnyDateSerial maps to 0; so DateSerial alone covers only 1 January 1900 to 31 December
// 9999.
TEST(DateSerialTest, RaisesForDatesWithoutSerial) {
  const std::vector<DateCase> cases{
      {2003, 2, 29, false},  {1900, 2, 29, false},  {2004, 13, 1, false}, {2004, 0, 1, false},
      {1899, 12, 31, false}, {1899, 12, 30, false}, {10000, 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    try {
      DateSerial(c.year, c.month, c.day);
      ADD_FAILURE() << "no error raised";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), err::kInvalidCall);
    }
  }
}

// Every serial from 1 January 1900 on reads back as itself; the phantom
// 29 February 1900 (serial 60) has no date to go back from.
TEST(DateSerialTest, RoundTripsEveryDayOfTwoCenturies) {
  // The loop runs over every whole serial up to 1 January 2101, skipping 60, because
  // FromSerial(60) gives 29 February 1900 and DateSerial raises for that date.
  const double last = DateSerial(2101, 1, 1);
  for (double serial = 1; serial <= last; ++serial) {
    if (serial == 60) continue;
    const CivilDateTime date = FromSerial(serial);
    // ASSERT stops at the first serial that does not round-trip and reports that serial, instead
    // of a flood of failures.
    ASSERT_EQ(DateSerial(date.year, date.month, date.day), serial) << serial;
  }
}

struct TimeCase {
  int hour;
  int minute;
  int second;
  double fraction;
};

// The fraction is seconds divided by 86400; for example, 6:00 is 21600 / 86400 = 0.25, and
// 23:59:59 is 86399 / 86400.
TEST(TimeSerialTest, FractionOfDay) {
  const std::vector<TimeCase> cases{
      {0, 0, 0, 0.0},
      {6, 0, 0, 0.25},
      {12, 0, 0, 0.5},
      {18, 0, 0, 0.75},
      {10, 15, 30, (10 * 3600 + 15 * 60 + 30) / 86400.0},
      {23, 59, 59, 86399 / 86400.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
    EXPECT_DOUBLE_EQ(TimeSerial(c.hour, c.minute, c.second), c.fraction);
  }
}

TEST(TimeSerialTest, RaisesOutsideTheClock) {
  // Hour 24 and minute or second 60 are out of range along with negatives; the fraction field is
  // unused here.
  const std::vector<TimeCase> cases{
      {24, 0, 0, 0}, {-1, 0, 0, 0}, {0, 60, 0, 0}, {0, -1, 0, 0}, {0, 0, 60, 0}, {0, 0, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
    try {
      TimeSerial(c.hour, c.minute, c.second);
      ADD_FAILURE() << "no error raised";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), err::kInvalidCall);
    }
  }
}

struct FromSerialCase {
  double serial;
  CivilDateTime expected;
};

TEST(FromSerialTest, DateAndTime) {
  const double day = DateSerial(2004, 3, 5);
  // Serial 60 reads as 29 February 1900, and 59.75 reads as 28 February 1900 at 18:00. Negative
  // serials count back from 30 December 1899, so -1 is 29 December. The time rounds to the nearest
  // second: 0.4 s goes down, 0.6 s goes up, and 0.2 s before midnight carries into the next day.
  const std::vector<FromSerialCase> cases{
      {0, {1899, 12, 30, 0, 0, 0}},
      {0.5, {1899, 12, 30, 12, 0, 0}},
      {60, {1900, 2, 29, 0, 0, 0}},
      {59.75, {1900, 2, 28, 18, 0, 0}},
      {day + 0.5, {2004, 3, 5, 12, 0, 0}},
      {day + TimeSerial(10, 15, 30), {2004, 3, 5, 10, 15, 30}},
      {day + TimeSerial(23, 59, 59), {2004, 3, 5, 23, 59, 59}},
      // Nearest second, carrying into the next day.
      {day + 0.4 / 86400, {2004, 3, 5, 0, 0, 0}},
      {day + 0.6 / 86400, {2004, 3, 5, 0, 0, 1}},
      {day + 1 - 0.2 / 86400, {2004, 3, 6, 0, 0, 0}},
      {DateSerial(9999, 12, 31) + TimeSerial(23, 59, 59), {9999, 12, 31, 23, 59, 59}},
      {-1, {1899, 12, 29, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.serial);
    EXPECT_EQ(FromSerial(c.serial), c.expected);
  }
}

TEST(FromSerialTest, RaisesForSerialsOutsideTheCalendar) {
  // NaN, infinities and huge values have no date, and neither does the day after 31 December 9999
  // nor a time that rounds onto it.
  const std::vector<double> serials{
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      1e300,
      -1e300,
      DateSerial(9999, 12, 31) + 1,
      DateSerial(9999, 12, 31) + 1 - 0.1 / 86400,  // rounds past the last second
      -693594,
  };
  for (const double serial : serials) {
    SCOPED_TRACE(testing::Message() << serial);
    try {
      FromSerial(serial);
      ADD_FAILURE() << "no error raised";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), err::kInvalidCall);
    }
  }
}

}  // namespace
}  // namespace gridkit::host
