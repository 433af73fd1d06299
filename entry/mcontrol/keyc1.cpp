// SPDX-License-Identifier: MIT
// mcontrol's character filter. Rules set the result in order, a later one
// replacing an earlier one; an empty result drops the key.

#include <string>

#include "gridkit/entry/common/point_position.h"
#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/entry/mcontrol/zeros.h"
#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

namespace {

bool IsDigit(int16_t key) {
  return key >= '0' && key <= '9';
}

bool IsSmallLetter(int16_t key) {
  return key >= 'a' && key <= 'z';
}

// The properties the filter works from, read through the container's
// wrapper of the control as the host would read them.
struct FilterSettings {
  numtype type;
  int16_t dec;
  int32_t maxLength;
  lostt lostmode;
};

FilterSettings SettingsOf(const host::ControlSite& site) {
  auto read = [&](mcontrol::Property id) {
    return site.Extender(mcontrol::Properties()[id].Name());
  };
  using P = mcontrol::Property;
  return {static_cast<numtype>(host::ToInt16(read(P::number_type))), host::ToInt16(read(P::dec)),
          host::ToInt32(read(P::MaxLength)), static_cast<lostt>(host::ToInt16(read(P::lostmode)))};
}

// The decimal part of a Float box is a field of dec digits in which zeros
// are placeholders: a digit fills the next place, and once every place holds
// a non-zero digit, digits only overtype.
host::PropertyValue FloatRule(host::TextBox& box, host::ControlSite& site,
                              const FilterSettings& settings, int16_t key,
                              host::PropertyValue result) {
  const int32_t decimals = settings.dec;
  const int32_t maxLength = settings.maxLength;
  const std::string text = box.Text();
  const int32_t p = PointPosition(text);
  const int32_t s = box.SelStart();

  if (key == '.') {
    if (p > 0 && s >= p - 1 && box.SelLength() < 2) {
      box.setSelStart(p);  // the point is not typed again: the caret goes behind it
      result = int16_t{0};
    } else {
      result = int16_t{'.'};
    }
  }
  if (!IsDigit(key)) return result;

  if (p == 0) {
    if (int64_t{maxLength} - decimals - 1 == s) {
      // The whole part is full: the point is typed first, then the digit
      // lands as the first decimal. A box with no room for the point would
      // refuse it and hand the digit back here, without end: the digit
      // could never be placed, so it is dropped.
      const int32_t limit = box.MaxLength();
      const int64_t kept = static_cast<int64_t>(host::CharCount(text)) - box.SelLength();
      if (limit > 0 && kept >= limit) return host::Empty{};
      site.SendKeys("{.}" + std::string(1, static_cast<char>(key)));
      return host::Empty{};
    }
    return key;
  }

  // Non-zero digits at the positions from the point to MaxLength: none when
  // the field ends before the point, as it does without a limit (0), so
  // that such a box takes every digit typed in its decimals.
  const size_t from = static_cast<size_t>(p) - 1;
  const std::string field =
      maxLength >= p ? host::CharSlice(text, from, static_cast<size_t>(maxLength - p) + 1)
                     : std::string();
  int32_t filled = 0;
  for (char c : field)
    filled += c >= '1' && c <= '9' ? 1 : 0;

  if (filled >= decimals) {
    box.setSelLength(1);
    if (s - (p - 1) > decimals) return int16_t{0};  // no place after the last decimal
    if (host::CharSlice(text, static_cast<size_t>(s), 1) == ".") {
      box.setSelLength(0);
      return int16_t{0};
    }
    return key;
  }
  if (s >= p) box.setSelLength(1);  // in the decimals: replace the one at the caret
  return key;
}

}  // namespace

host::PropertyValue mcontrol::keyc1(int16_t& key) {
  const FilterSettings settings = SettingsOf(site_);
  const std::string text = text1_.Text();
  const int32_t p = PointPosition(text);
  const int32_t s = text1_.SelStart();
  // Room is counted on the text before the key, whatever is selected.
  const bool room =
      settings.maxLength == 0 || static_cast<int64_t>(host::CharCount(text)) < settings.maxLength;
  host::PropertyValue result = host::Empty{};

  if (key == host::key::kBack) {
    // Right of the point Backspace erases nothing, whatever the type.
    return int16_t{p > 0 && s >= p ? int16_t{0} : host::key::kBack};
  }
  if (key == host::key::kReturn) {
    if (settings.type == numtype::Float) CompleteDecimals(settings.dec);
    if (settings.lostmode == lostt::Send_Tab) {
      site_.SendKeys("{tab}");
    } else {
      result = host::key::kReturn;
    }
  }
  switch (settings.type) {
    case numtype::AlphaNumeric:
      if (key == '.') result = int16_t{'.'};
      if (room) result = IsSmallLetter(key) ? static_cast<int16_t>(key - 'a' + 'A') : key;
      break;
    case numtype::Number:
      if (key == '.') result = int16_t{'.'};
      if (room && IsDigit(key)) result = key;
      break;
    case numtype::Alphabetic:
      if (room) result = IsSmallLetter(key) ? static_cast<int16_t>(key - 'a' + 'A') : key;
      if (key == '.') result = int16_t{'.'};
      break;
    case numtype::Float:
      result = FloatRule(text1_, site_, settings, key, result);
      break;
  }
  return result;
}

void mcontrol::CompleteDecimals(int32_t decimals) {
  const std::string text = text1_.Text();
  const int32_t p = PointPosition(text);
  if (p == 0) {
    text1_.setText(text + "." + Zeros(decimals));
    return;
  }
  const auto after = static_cast<int32_t>(host::CharCount(text)) - p;
  if (after < decimals) text1_.setText(text + Zeros(decimals - after));
}

}  // namespace gridkit::entry
