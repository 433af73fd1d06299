// SPDX-License-Identifier: MIT
#include "gridkit/entry/number/number.h"

#include "gridkit/entry/common/point_position.h"
#include "gridkit/entry/number/field_format.h"
#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/error.h"
#include "gridkit/host/text/numeric_reading.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

using host::RaiseEvent;

// A limit of 5 is set on NumText before anything else, so the field width starts at 5 when
// InitProperties lays out the first value.
Number::Number(host::ControlSite& site) : site_(site), numText_(site.AddTextBox("NumText")) {
  numText_.Move(0, 0, 1695, 435);
  numText_.setMaxLength(5);
  WireTextBox();
}

void Number::WireTextBox() {
  host::TextBox::Events& box = numText_.events;
  box.MouseMove = [this](int16_t& button, int16_t& shift, float& x, float& y) {
    RaiseEvent(events.MouseMove, button, shift, x, y);
  };
  box.KeyUp = [this](int16_t& keyCode, int16_t& shift) {
    RaiseEvent(events.KeyUp, keyCode, shift);
  };
  box.KeyDown = [this](int16_t& keyCode, int16_t& shift) { KeyWentDown(keyCode, shift); };
  box.KeyPress = [this](int16_t& keyAscii) { KeyPressed(keyAscii); };
  box.Change = [this] {
    // The change is followed only in user mode, because setText raises outside it.
    if (site_.AmbientUserMode()) TextChanged();
  };
  box.GotFocus = [this] { firstKey_ = true; };
  // Value follows the text only now, when the focus leaves.
  box.LostFocus = [this] { setValue(host::ReadNumber(numText_.Text())); };
}

// The box's text is mirrored into text_ through setText. With decimals, a caret standing just
// before the point skips over it: in "12.50" a caret at 2 moves to 3.
void Number::TextChanged() {
  setText(numText_.Text());
  if (decimalPlace_ == 0) return;
  const std::string text = numText_.Text();
  const int32_t caret = numText_.SelStart();
  if (host::CharSlice(text, static_cast<size_t>(caret), 1) == ".") numText_.setSelStart(caret + 1);
}

void Number::RaiseOwn(int32_t number, const std::string& description) const {
  // Always throws, naming the application's executable as the error's source.
  throw host::Error(number, description, site_.AppEXEName(), {});
}

void Number::LayOut(int64_t width, int32_t places) {
  // value_ becomes a fixed field: value 3.14159, width 5 and 2 places give " 3.14". A width below
  // places + 2 raises from FormatField, and then text_ and the box stay as they were.
  text_ = FormatField(host::ToDouble(value_), width, places);
  numText_.setText(text_);
}

void Number::setValue(const host::PropertyValue& given) {
  host::PropertyValue value = given;
  try {
    (void)host::ToDouble(value);
  } catch (const host::Error&) {
    // A value that cannot be read as a number is stored as 0.
    value = int16_t{0};
  }
  // The check measures the value's plain text form, not its field.
  const auto length = static_cast<int64_t>(host::CharCount(host::ToText(value)));
  if (MaxLength() != 0) {
    // setMaxLength lays out the old value_ at the new width before value_ is replaced.
    if (autoAdjust_) setMaxLength(static_cast<int32_t>(length));
    if (length > MaxLength()) RaiseOwn(kValueExceedsStorage, "Value exceeding storage limit");
  }
  // The value is stored only after the check passes, so a rejected value leaves the old value and
  // field in place.
  value_ = std::move(value);
  LayOut(MaxLength(), decimalPlace_);
  Properties().MarkChanged(site_, Property::Text);
}

void Number::setDecimalPlace(int16_t places) {
  // With MaxLength 5, up to 3 places are accepted and 4 raises; the check comes before storing, so
  // decimalPlace_ is unchanged on failure.
  if (int64_t{MaxLength()} - places < 2) {
    RaiseOwn(kDecimalPlaceTooLarge, "DecimalPlace should be less than MaxLength atleast by 2");
  }
  decimalPlace_ = places;
  LayOut(MaxLength(), places);
  Properties().MarkChanged(site_, Property::DecimalPlace);
}

void Number::setMaxLength(int32_t length) {
  // The box keeps the new limit even when the layout then fails.
  numText_.setMaxLength(length);
  // The layout uses the limit as the box reports it back, not the argument.
  LayOut(numText_.MaxLength(), decimalPlace_);
  Properties().MarkChanged(site_, Property::MaxLength);
}

void Number::setText(const std::string& text) {
  // Outside user mode the text cannot be set and raises kGetNotSupported; TextChanged is guarded
  // by the same test.
  if (!site_.AmbientUserMode()) throw host::Error::Standard(host::err::kGetNotSupported);
  text_ = text;
  // The box already holding the text (its own change is being followed)
  // keeps its caret.
  if (numText_.Text() != text) numText_.setText(text);
  Properties().MarkChanged(site_, Property::Text);
}

void Number::setFont(const host::StdFont& font) {
  numText_.setFont(font);
  Properties().MarkChanged(site_, Property::Font);
}

void Number::setBackColor(uint32_t color) {
  numText_.setBackColor(color);
  Properties().MarkChanged(site_, Property::BackColor);
}

void Number::setForeColor(uint32_t color) {
  numText_.setForeColor(color);
  Properties().MarkChanged(site_, Property::ForeColor);
}

void Number::setPasswordChar(const std::string& passwordChar) {
  numText_.setPasswordChar(passwordChar);
  Properties().MarkChanged(site_, Property::PasswordChar);
}

void Number::setMousePointer(MPointer pointer) {
  mousePointer_ = pointer;
  // The enum goes through int32 to the box's int16 pointer value.
  numText_.setMousePointer(host::ToInt16(static_cast<int32_t>(pointer)));
  Properties().MarkChanged(site_, Property::MousePointer);
}

void Number::setEnabled(bool enabled) {
  enabled_ = enabled;
  // The surface and the box are enabled or disabled together.
  site_.Surface().setEnabled(enabled);
  numText_.setEnabled(enabled);
  Properties().MarkChanged(site_, Property::Enabled);
}

void Number::setLocked(bool locked) {
  numText_.setLocked(locked);
  Properties().MarkChanged(site_, Property::Locked);
}

void Number::setMouseIcon(const host::StdPicture& icon) {
  numText_.setMouseIcon(icon);
  Properties().MarkChanged(site_, Property::MouseIcon);
}

void Number::setAutoAdjust(bool autoAdjust) {
  autoAdjust_ = autoAdjust;
  Properties().MarkChanged(site_, Property::AutoAdjust);
}

void Number::Resize() {
  numText_.setWidth(site_.Surface().Width());
  numText_.setHeight(site_.Surface().Height());
  numText_.setTop(0);
}

// A new instance takes the box's size, and shows 0 in the designed width.
void Number::InitProperties() {
  // The surface takes the box's constructed size before anything is laid out.
  site_.Surface().setWidth(numText_.Width());
  site_.Surface().setHeight(numText_.Height());
  // decimalPlace_ is cleared before setValue, so the first layout has no decimals: with a width of
  // 5 the box shows four spaces and a 0.
  decimalPlace_ = 0;
  setFont(site_.AmbientFont());
  mousePointer_ = MPointer::Default;
  enabled_ = true;
  setValue(int16_t{0});
  // autoAdjust_ is cleared only after setValue has run.
  autoAdjust_ = false;
}

}  // namespace gridkit::entry
