// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/regional_settings_qt.h"

#include <gtest/gtest.h>

#include "gridkit/host/error.h"

namespace gridkit {
namespace {

TEST(RegionalSettingsQt, ReadsDateOrderSeparatorsAndNamesOfKnownLocales) {
  struct Case {
    const char* locale;
    host::DateOrder order;
    const char* dateSeparator;
    const char* decimal;
    const char* march;
  };
  // The locales differ in date order, date separator or decimal separator, and the names are
  // checked in each locale's own spelling.
  const Case cases[] = {
      {"en_GB", host::DateOrder::DayMonthYear, "/", ".", "March"},
      {"en_US", host::DateOrder::MonthDayYear, "/", ".", "March"},
      {"de_DE", host::DateOrder::DayMonthYear, ".", ",", "März"},
      {"sv_SE", host::DateOrder::YearMonthDay, "-", ",", "mars"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const host::RegionalSettings settings = qt::RegionalSettingsForLocale(c.locale);
    EXPECT_EQ(settings.dateOrder, c.order);
    EXPECT_EQ(settings.dateSeparator, c.dateSeparator);
    EXPECT_EQ(settings.decimalSeparator, c.decimal);
    // Month names are indexed from zero, so index 2 is March.
    EXPECT_EQ(settings.monthNames[2], c.march);
    // Every case expects a colon as the time separator.
    EXPECT_EQ(settings.timeSeparator, ":");
  }
}

TEST(RegionalSettingsQt, GermanAbbreviationsHaveNoClosingPoint) {
  const host::RegionalSettings settings = qt::RegionalSettingsForLocale("de_DE");
  // The first abbreviation is checked with no trailing point.
  EXPECT_EQ(settings.monthAbbreviations[0], "Jan");
}

TEST(RegionalSettingsQt, AnUnknownLocaleIsAnError) {
  EXPECT_THROW(qt::RegionalSettingsForLocale("xx_nonsense"), host::Error);
}

TEST(RegionalSettingsQt, TheMachineLocaleAlwaysReads) {
  // An empty name reads the machine's locale, whichever it is, and that must not throw.
  EXPECT_NO_THROW(qt::RegionalSettingsForLocale(""));
}

}  // namespace
}  // namespace gridkit
