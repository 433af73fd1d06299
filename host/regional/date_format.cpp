// SPDX-License-Identifier: MIT
#include "gridkit/host/regional/date_format.h"

#include <algorithm>
#include <charconv>

#include "gridkit/host/regional/date_serial.h"
#include "gridkit/host/text/characters.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

namespace {

// This is the 12-hour marker, matched in either case.
constexpr std::string_view kAmPm = "AM/PM";

bool AtAmPm(std::string_view pattern, size_t pos) {
  const char c = pattern[pos];
  return (c == 'A' || c == 'a') && EqualIgnoringCase(pattern.substr(pos, kAmPm.size()), kAmPm);
}

// Whether AM/PM stands in the pattern outside quoted text.
bool HasAmPm(std::string_view pattern) {
  // Each double quote flips the quoted state, so an AM/PM between quotes is literal; an unclosed
  // quote makes the rest of the pattern literal.
  bool quoted = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && AtAmPm(pattern, i)) {
      return true;
    }
  }
  return false;
}

// Pads with leading zeros up to the width and never truncates: 7 at width 2 gives "07", and 2024
// at width 2 stays "2024".
void AppendNumber(std::string& out, int value, size_t width) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  const auto length = static_cast<size_t>(end - buffer);
  if (length < width) out.append(width - length, '0');
  out.append(buffer, length);
}

// Counts the identical characters starting at pos; for "yyyy-MM" at 0 the count is 4.
size_t RunLength(std::string_view pattern, size_t pos) {
  size_t end = pos;
  while (end < pattern.size() && pattern[end] == pattern[pos])
    ++end;
  return end - pos;
}

}  // namespace

std::string FormatDateTime(double serial, std::string_view pattern,
                           const RegionalSettings& settings) {
  const CivilDateTime time = FromSerial(serial);
  // A single unquoted AM/PM anywhere in the pattern switches every h token to the 1–12 clock.
  const bool twelveHour = HasAmPm(pattern);
  // Settings without designators (a 24-hour region) still need AM and PM
  // told apart when the pattern asks for a 12-hour clock.
  const std::string_view am = settings.amDesignator.empty()
                                  ? std::string_view("AM")
                                  : std::string_view(settings.amDesignator);
  const std::string_view pm = settings.pmDesignator.empty()
                                  ? std::string_view("PM")
                                  : std::string_view(settings.pmDesignator);
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;

  std::string out;
  // Whether the last token was an hour, perhaps followed by separators: an
  // M or MM there is the minute, as in "hh:MM".
  bool afterHour = false;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '"') {
      // Quoted text is copied without its quotes; without a closing quote the rest of the pattern
      // is copied.
      const size_t close = pattern.find('"', i + 1);
      const size_t end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? pattern.size() : close + 1;
      continue;
    }
    // This is checked before runs are measured, so the M of AM/PM is never taken as a month.
    if (AtAmPm(pattern, i)) {
      out.append(time.hour < 12 ? am : pm);
      i += kAmPm.size();
      continue;
    }
    const size_t run = RunLength(pattern, i);
    // Most letters consume at most two characters per token, so "ddd" on day 5 gives "05" and then
    // "5", that is "055".
    const size_t upToTwo = std::min<size_t>(run, 2);
    size_t used = upToTwo;
    // An M or MM after an hour is the minute: "hh:MM" at 14:05 gives "14:05". MMM there still goes
    // to the month branch.
    if (c == 'M' && afterHour && run <= 2) {
      AppendNumber(out, time.minute, upToTwo);
      afterHour = false;
      i += used;
      continue;
    }
    // Separators such as ':' leave afterHour set, while any other letter or digit, including a
    // month M, clears it.
    if (c == 'h' || c == 'H') {
      afterHour = true;
    } else if (IsAsciiLetter(c) || IsDigit(c)) {
      afterHour = false;
    }
    switch (c) {
      case 'd':
        AppendNumber(out, time.day, upToTwo);
        break;
      case 'M':
        // MMMM gives the full name, MMM the abbreviation, and M or MM the number. Five Ms give the
        // full name and then a one-digit month.
        used = std::min<size_t>(run, 4);
        if (used == 4) {
          out.append(settings.monthNames[time.month - 1]);
        } else if (used == 3) {
          out.append(settings.monthAbbreviations[time.month - 1]);
        } else {
          AppendNumber(out, time.month, used);
        }
        break;
      case 'y':
        // yyyy gives four digits and yy two. "yyy" in 2024 takes two for "24" and leaves one y,
        // which is copied, giving "24y".
        if (run >= 4) {
          used = 4;
          AppendNumber(out, time.year, 4);
        } else if (run >= 2) {
          used = 2;
          AppendNumber(out, time.year % 100, 2);
        } else {
          used = 1;
          out.push_back(c);
        }
        break;
      case 'h':
        // h follows the 12-hour clock only when the pattern has AM/PM; H is always 0–23.
        AppendNumber(out, twelveHour ? hour12 : time.hour, upToTwo);
        break;
      case 'H':
        AppendNumber(out, time.hour, upToTwo);
        break;
      case 'm':
        AppendNumber(out, time.minute, upToTwo);
        break;
      case 's':
        AppendNumber(out, time.second, upToTwo);
        break;
      default:
        // Any other character, digits included, is copied one at a time.
        used = 1;
        out.push_back(c);
        break;
    }
    i += used;
  }
  return out;
}

}  // namespace gridkit::host
