// SPDX-License-Identifier: MIT
#include "gridkit/entry/gennumber/gennumber.h"

#include <cmath>
#include <string>

#include "gridkit/entry/common/point_position.h"
#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/error.h"
#include "gridkit/host/text/blanks.h"
#include "gridkit/host/text/fixed_decimal_text.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/host/text/numeric_reading.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

using host::RaiseEvent;

namespace {

// Digits, and the control codes, space and "!" to "(".
bool Accepted(int16_t code) {
  return (code >= '0' && code <= '9') || (code >= 0 && code <= 40);
}

bool IsDigit(int16_t code) {
  return code >= '0' && code <= '9';
}

// The text padded with spaces on the right to width characters, without
// the character at the caret: the digit typed then takes its place.
std::string WithoutCharacterAt(const std::string& text, int32_t width, int32_t caret) {
  std::string padded = text;
  const auto length = static_cast<int64_t>(host::CharCount(text));
  if (length < width) padded.append(static_cast<size_t>(width - length), ' ');
  return host::CharSlice(padded, 0, static_cast<size_t>(caret)) +
         host::CharSlice(padded, static_cast<size_t>(caret) + 1);
}

}  // namespace

GenNumber::GenNumber(host::ControlSite& site)
    : site_(site),
      txtInt_(site.AddTextBox("txtInt")),
      lblDot_(site.AddLabel("lblDot")),
      txtDec_(site.AddTextBox("txtDec")) {
  host::StdFont dotFont;
  dotFont.Name = "Times New Roman";
  dotFont.Size = 8.25;
  dotFont.Bold = true;
  lblDot_.setFont(dotFont);
  lblDot_.setCaption(".");
  lblDot_.setAutoSize(true);
  // The designed widths, which a loaded control keeps unless its bag holds
  // a size of its own.
  txtInt_.setWidth(735);
  lblDot_.setWidth(45);
  txtDec_.setWidth(700);
  sizeString_ = "735,45,700";
  WireSurface();
  WireWholeBox();
  WireDecimalBox();
}

void GenNumber::WireSurface() {
  host::ControlSurface& surface = site_.Surface();
  // The host sees every key typed into the boxes, "." included, first.
  surface.setKeyPreview(true);
  surface.events.KeyDown = [this](int16_t& keyCode, int16_t& shift) {
    RaiseEvent(events.KeyDown, keyCode, shift);
  };
  surface.events.KeyPress = [this](int16_t& keyAscii) { RaiseEvent(events.KeyPress, keyAscii); };
  surface.events.KeyUp = [this](int16_t& keyCode, int16_t& shift) {
    RaiseEvent(events.KeyUp, keyCode, shift);
  };
  surface.events.MouseDown = [this](int16_t& button, int16_t& shift, float& x, float& y) {
    RaiseEvent(events.MouseDown, button, shift, x, y);
  };
  surface.events.MouseMove = [this](int16_t& button, int16_t& shift, float& x, float& y) {
    RaiseEvent(events.MouseMove, button, shift, x, y);
  };
  surface.events.MouseUp = [this](int16_t& button, int16_t& shift, float& x, float& y) {
    RaiseEvent(events.MouseUp, button, shift, x, y);
  };
}

void GenNumber::MoveTo(host::TextBox& box) {
  box.SetFocus();
  box.setSelStart(0);
}

void GenNumber::WireWholeBox() {
  txtInt_.events.GotFocus = [this] {
    if (wholePlaces_ == 0) MoveTo(txtDec_);
  };
  txtInt_.events.KeyPress = [this](int16_t& keyAscii) { WholeBoxKey(keyAscii); };
}

void GenNumber::WireDecimalBox() {
  txtDec_.events.KeyDown = [this](int16_t& keyCode, int16_t& /*shift*/) {
    const bool back = keyCode == host::key::kLeft || keyCode == host::key::kUp;
    if (back && txtDec_.SelStart() == 0 && txtInt_.Width() != 0) txtInt_.SetFocus();
  };
  txtDec_.events.KeyPress = [this](int16_t& keyAscii) { DecimalBoxKey(keyAscii); };
}

bool GenNumber::DigitLeft(int16_t& keyAscii) {
  if (!Accepted(keyAscii)) {
    keyAscii = 0;
    return false;
  }
  if (keyAscii == host::key::kReturn) {
    TakeValue(txtDec_.Text());
    RaiseEvent(events.Lost);
    return false;
  }
  return IsDigit(keyAscii);
}

void GenNumber::WholeBoxKey(int16_t& keyAscii) {
  if (keyAscii == '.') {
    keyAscii = 0;
    if (txtDec_.Width() != 0) MoveTo(txtDec_);
    return;
  }
  if (!DigitLeft(keyAscii)) return;
  // A digit replaces the one at the caret; at the end of a full field the
  // box's own limit refuses it.
  const int32_t caret = txtInt_.SelStart();
  if (caret == wholePlaces_) return;
  txtInt_.setText(
      std::string(host::TrimSpaces(WithoutCharacterAt(txtInt_.Text(), wholePlaces_, caret))));
  txtInt_.setSelStart(caret);
}

void GenNumber::DecimalBoxKey(int16_t& keyAscii) {
  if (!DigitLeft(keyAscii)) return;
  const int32_t caret = txtDec_.SelStart();
  txtDec_.setText(WithoutCharacterAt(txtDec_.Text(), decimalPlaces_, caret));
  txtDec_.setSelStart(caret);
  if (caret + 1 == decimalPlaces_) {
    // The last place: the entry is complete with the digit typed.
    TakeValue(txtDec_.Text() + std::string(1, static_cast<char>(keyAscii)));
    RaiseEvent(events.Lost);
  }
}

// The whole box's number (its sign kept when it reads as 0, "-" alone),
// the point and the decimals, read as a number: a decimal box holding no
// number reads by its leading number, else 0.
void GenNumber::TakeValue(const std::string& decimals) {
  const std::string wholeText = txtInt_.Text();
  const double whole = host::ReadNumber(wholeText);
  const bool negative = whole < 0 || (whole == 0 && host::TrimBlanks(wholeText).starts_with('-'));
  const std::string number =
      (negative ? "-" : "") + host::PlainNumberText(std::fabs(whole)) + "." + decimals;
  setValue(host::ReadNumber(number));
}

void GenNumber::setValue(double value) {
  const std::string rounded = host::FixedDecimalText(value, decimalPlaces_);
  const bool negative = rounded.starts_with('-');
  const size_t point = rounded.find('.');
  const std::string wholeDigits =
      rounded.substr(negative ? 1 : 0,
                     point == std::string::npos ? std::string::npos : point - (negative ? 1 : 0));
  // The whole part is a 32-bit number.
  if (!std::isfinite(value) || std::fabs(host::ReadNumber(wholeDigits)) > 2147483647.0) {
    throw host::Error::Standard(host::err::kOverflow);
  }
  value_ = value;
  const std::string trimmed = wholeDigits == "0" ? std::string() : wholeDigits;
  txtInt_.setText((negative ? "-" : "") + trimmed);
  txtDec_.setText(point == std::string::npos ? std::string() : rounded.substr(point + 1));
  Properties().MarkChanged(site_, Property::Value);
}

void GenNumber::setFormatstr(const std::string& pattern) {
  pattern_ = pattern;
  const int32_t point = PointPosition(pattern);
  const auto length = static_cast<int32_t>(host::CharCount(pattern));
  wholePlaces_ = host::ToInt16(point == 0 ? length : point - 1);
  decimalPlaces_ = host::ToInt16(point == 0 ? 0 : length - point);
  // The point and the decimal box, or the whole box, get no width when
  // there are no such places.
  std::string size = sizeString_;
  const size_t comma = size.find(',');
  if (decimalPlaces_ == 0) {
    size = size.substr(0, comma) + ",0,0";
  } else if (wholePlaces_ == 0) {
    size = "0," + (comma == std::string::npos ? std::string() : size.substr(comma + 1));
  }
  setSize(size);
  txtInt_.setMaxLength(wholePlaces_);
  txtDec_.setMaxLength(decimalPlaces_);
  txtDec_.setText(std::string(static_cast<size_t>(decimalPlaces_), '0'));
  Properties().MarkChanged(site_, Property::Formatstr);
}

std::string GenNumber::Size() const {
  sizeString_ = host::PlainNumberText(txtInt_.Width()) + "," +
                host::PlainNumberText(lblDot_.Width()) + "," +
                host::PlainNumberText(txtDec_.Width());
  return sizeString_;
}

// Each comma ends a field: the whole box's width, the point's, the decimal
// box's; further fields are ignored, missing ones leave the width alone.
void GenNumber::setSize(const std::string& size) {
  sizeString_ = size;
  const std::string fields = size + ",";
  size_t start = 0;
  int field = 0;
  for (size_t comma = fields.find(','); comma != std::string::npos && field < 3;
       comma = fields.find(',', start)) {
    const auto width = static_cast<int32_t>(
        host::ToInt32(std::round(host::ReadNumber(fields.substr(start, comma - start)))));
    if (field == 0) txtInt_.setWidth(width);
    if (field == 1) lblDot_.setWidth(width);
    if (field == 2) txtDec_.setWidth(width);
    ++field;
    start = comma + 1;
  }
  Properties().MarkChanged(site_, Property::Size);
  LayOut();
}

// Left to right without gaps, as high as the control's inside; the control
// then takes the width of the three.
void GenNumber::LayOut() {
  const int32_t height = site_.Surface().ScaleHeight();
  txtInt_.Move(0, 0, txtInt_.Width(), height);
  lblDot_.Move(txtInt_.Left() + txtInt_.Width(), 0, lblDot_.Width(), height);
  txtDec_.Move(lblDot_.Left() + lblDot_.Width(), 0, txtDec_.Width(), height);
  site_.Surface().setWidth(txtDec_.Left() + txtDec_.Width());
}

void GenNumber::Resize() {
  LayOut();
}

void GenNumber::ExitFocus() {
  TakeValue(txtDec_.Text());
}

void GenNumber::setBackColor(uint32_t color) {
  txtInt_.setBackColor(color);
  txtDec_.setBackColor(color);
  lblDot_.setBackColor(color);
  Properties().MarkChanged(site_, Property::BackColor);
}

void GenNumber::setForeColor(uint32_t color) {
  txtInt_.setForeColor(color);
  txtDec_.setForeColor(color);
  lblDot_.setForeColor(color);
  Properties().MarkChanged(site_, Property::ForeColor);
}

void GenNumber::setEnabled(bool enabled) {
  site_.Surface().setEnabled(enabled);
  Properties().MarkChanged(site_, Property::Enabled);
}

void GenNumber::setFont(const host::StdFont& font) {
  txtInt_.setFont(font);
  txtDec_.setFont(font);
  lblDot_.setFont(font);
  Properties().MarkChanged(site_, Property::Font);
}

}  // namespace gridkit::entry
