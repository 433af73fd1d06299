// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/system_clock.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "gridkit/host/regional/date_serial.h"

namespace gridkit::qt {

double SystemClock::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  // A day serial plus the day's fraction, with milliseconds counted over 86,400,000 per day, so
  // 500 ms adds about 0.0000058.
  return host::DateSerial(date.year(), date.month(), date.day()) +
         host::TimeSerial(time.hour(), time.minute(), time.second()) + time.msec() / 86'400'000.0;
}

}  // namespace gridkit::qt
