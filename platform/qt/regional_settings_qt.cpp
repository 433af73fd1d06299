// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/regional_settings_qt.h"

#include <QLocale>
#include <QString>

#include "gridkit/host/error.h"

namespace gridkit::qt {

namespace {

std::string Std(const QString& text) {
  return text.toStdString();
}

// Date order and separator from a short date pattern such as "dd/MM/yyyy".
void ReadDatePattern(const QString& pattern, host::RegionalSettings& settings) {
  // Only the first index of each letter is compared. For "dd/MM/yyyy" day is 0, month 3 and year
  // 6, so neither test holds and the order is DayMonthYear; for "M/d/yyyy" month 0 is before day
  // 2, giving MonthDayYear. A pattern missing any of the three letters leaves the default order.
  const qsizetype day = pattern.indexOf('d');
  const qsizetype month = pattern.indexOf('M');
  const qsizetype year = pattern.indexOf('y');
  if (day >= 0 && month >= 0 && year >= 0) {
    if (year < month && month < day) {
      settings.dateOrder = host::DateOrder::YearMonthDay;
    } else if (month < day) {
      settings.dateOrder = host::DateOrder::MonthDayYear;
    } else {
      settings.dateOrder = host::DateOrder::DayMonthYear;
    }
  }
  // The first character that is neither a letter nor a space is the separator, "/" for
  // "dd/MM/yyyy". A pattern with none keeps the default.
  for (const QChar c : pattern) {
    if (!c.isLetter() && !c.isSpace()) {
      settings.dateSeparator = Std(QString(c));
      break;
    }
  }
}

// Qt writes some abbreviations with a closing point ("Jan." in German).
std::string Abbreviation(const QString& name) {
  QString text = name;
  if (text.endsWith('.')) text.chop(1);
  return Std(text);
}

}  // namespace

host::RegionalSettings RegionalSettingsForLocale(const std::string& name) {
  // An empty name takes the machine's locale.
  QLocale locale = name.empty() ? QLocale::system() : QLocale(QString::fromStdString(name));
  // QLocale yields the C locale for a name it cannot match. So a C result for any name other than
  // "C" itself means the name names no locale.
  if (!name.empty() && name != "C" && locale.language() == QLocale::C) {
    throw host::Error(host::err::kInvalidCall, "Unknown locale: " + name);
  }
  host::RegionalSettings settings;
  ReadDatePattern(locale.dateFormat(QLocale::ShortFormat), settings);
  const QString time = locale.timeFormat(QLocale::ShortFormat);
  // The time separator is found the same way, ":" for "HH:mm".
  for (const QChar c : time) {
    if (!c.isLetter() && !c.isSpace()) {
      settings.timeSeparator = Std(QString(c));
      break;
    }
  }
  // Month names use the standalone long form and abbreviations the format short form, stored at
  // index month - 1.
  for (int month = 1; month <= 12; ++month) {
    settings.monthNames[static_cast<size_t>(month - 1)] =
        Std(locale.standaloneMonthName(month, QLocale::LongFormat));
    settings.monthAbbreviations[static_cast<size_t>(month - 1)] =
        Abbreviation(locale.monthName(month, QLocale::ShortFormat));
  }
  settings.amDesignator = Std(locale.amText());
  settings.pmDesignator = Std(locale.pmText());
  settings.decimalSeparator = Std(locale.decimalPoint());
  settings.thousandsSeparator = Std(locale.groupSeparator());
  return settings;
}

}  // namespace gridkit::qt
