// SPDX-License-Identifier: MIT
// Number's keys: Enter moves on, "." closes the integer part, digits
// overtype, Backspace does nothing and Delete keeps the field's width. The
// point itself is never removed by a key: the field exists to keep its shape.

#include <algorithm>

#include "gridkit/entry/common/point_position.h"
#include "gridkit/entry/number/field_format.h"
#include "gridkit/entry/number/number.h"
#include "gridkit/entry/number/spaces.h"
#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/text/numeric_reading.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

namespace {

// The character at the 1-based position, empty past the end.
std::string CharAt(const std::string& text, int32_t position) {
  if (position < 1) return {};
  return host::CharSlice(text, static_cast<size_t>(position - 1), 1);
}

bool IsDigit(int16_t code) {
  return code >= '0' && code <= '9';
}

}  // namespace

void Number::KeyPressed(int16_t& keyAscii) {
  if (keyAscii == host::key::kReturn) {
    site_.SendKeys("{Tab}");
    return;
  }
  if (keyAscii == '.') {
    if (decimalPlace_ == 0) {
      keyAscii = 0;
      return;
    }
    // The box, full, then discards the point itself.
    CloseIntegerPart();
    return;
  }
  if (!IsDigit(keyAscii)) {
    keyAscii = 0;
    return;
  }
  OvertypeDigit(keyAscii);
}

void Number::CloseIntegerPart() {
  const std::string text = numText_.Text();
  const int32_t point = PointPosition(text);
  const int32_t caret = numText_.SelStart();
  if (caret + 1 >= point) {
    numText_.setSelStart(point);
    return;
  }
  // The integer part is what stands up to the character after the caret,
  // right-aligned again in front of the old point and decimals, whose blanks
  // become zeros.
  const double whole = host::ReadNumber(host::CharSlice(text, 0, static_cast<size_t>(caret) + 1));
  numText_.setText(FormatField(whole, int64_t{MaxLength()} - decimalPlace_ - 1, 0) +
                   host::CharSlice(text, static_cast<size_t>(point) - 1));
  const int32_t newPoint = PointPosition(numText_.Text());
  const auto last = std::min<int64_t>(MaxLength(), host::CharCount(numText_.Text()));
  for (int64_t i = newPoint + 1; i <= last; ++i) {
    const std::string current = numText_.Text();
    if (host::CharSlice(current, static_cast<size_t>(i) - 1, 1) != " ") continue;
    numText_.setText(host::CharSlice(current, 0, static_cast<size_t>(i) - 1) + "0" +
                     host::CharSlice(current, static_cast<size_t>(i)));
  }
  numText_.setSelStart(newPoint);
}

void Number::OvertypeDigit(int16_t& keyAscii) {
  if (firstKey_) {
    const int32_t places = decimalPlace_;
    numText_.setText(places > 0 ? Spaces(int64_t{MaxLength()} - places - 1) + "." + Spaces(places)
                                : "");
    numText_.setSelStart(0);
    firstKey_ = false;
  }
  // A digit never takes the point's place: it goes to the first decimal.
  if (CharAt(numText_.Text(), numText_.SelStart() + 1) == ".") {
    numText_.setSelStart(numText_.SelStart() + 1);
  }
  const std::string text = numText_.Text();
  const auto caret = static_cast<size_t>(numText_.SelStart());
  numText_.setText(host::CharSlice(text, 0, caret) + host::CharSlice(text, caret + 1));
  numText_.setSelStart(static_cast<int32_t>(caret));
  // The box puts the code the host leaves where the removed character stood.
  host::RaiseEvent(events.KeyPress, keyAscii);
}

void Number::KeyWentDown(int16_t& keyCode, int16_t& shift) {
  if (keyCode == host::key::kBack) keyCode = 0;
  const int32_t point = PointPosition(numText_.Text());
  if (keyCode == host::key::kLeft && decimalPlace_ != 0 && point > 0 &&
      numText_.SelStart() == point) {
    // The arrow's own move then skips the point.
    numText_.setSelStart(numText_.SelStart() - 1);
  }
  if (keyCode == host::key::kDelete) {
    DeleteAtCaret();
    keyCode = 0;
    return;
  }
  host::RaiseEvent(events.KeyDown, keyCode, shift);
}

// Delete keeps the field's width: the integer part takes a space in front of
// the point, the decimals a 0 at the end. With the caret at the end of the
// text or directly before the point it does nothing.
void Number::DeleteAtCaret() {
  const std::string text = numText_.Text();
  const int32_t q = numText_.SelStart() + 1;
  const std::string deleted = CharAt(text, q);
  if (deleted.empty() || deleted == ".") return;
  const int32_t point = PointPosition(text);
  std::string rest = host::CharSlice(text, 0, static_cast<size_t>(q) - 1) +
                     host::CharSlice(text, static_cast<size_t>(q));
  if (decimalPlace_ != 0 && q < point) {
    // The point moved one character to the left.
    const size_t at = host::CharOffset(rest, static_cast<size_t>(point) - 2);
    rest.insert(at, " ");
  } else {
    rest += decimalPlace_ != 0 ? "0" : " ";
  }
  numText_.setText(rest);
  numText_.setSelStart(q - 1);
}

}  // namespace gridkit::entry
