// SPDX-License-Identifier: MIT
// Number's properties: by name, loading and saving, each in its own order,
// from one table.

#include "gridkit/entry/number/number.h"
#include "gridkit/host/colour/ole_color.h"

namespace gridkit::entry {

using host::PropertyValue;

// Enabled's default is the 16-bit integer 1, not a Boolean: it is always
// saved, and a missing key loads as true. Loading gives some values to the
// box alone and others through their sets, which mark them changed; the
// text is not read but comes from laying out the loaded value, in the
// loaded width, with AutoAdjust still off.
const host::PropertyTable<Number>& Number::Properties() {
  using P = Property;
  static const host::PropertyRow<Number> kRows[] = {
      {GRIDKIT_ACCESSOR_ROW(Number, DecimalPlace),
       .load = [](Number& n, const PropertyValue& v) { n.decimalPlace_ = host::ToInt16(v); },
       .loadDefault = int16_t{0}},
      {GRIDKIT_ACCESSOR_ROW(Number, Font), .flags = host::kAmbientDefault},
      {GRIDKIT_ACCESSOR_ROW(Number, MaxLength), .loadDefault = int32_t{0}},
      {GRIDKIT_ACCESSOR_ROW(Number, BackColor),
       .load = [](Number& n, const PropertyValue& v) { n.numText_.setBackColor(host::ToColor(v)); },
       .loadDefault = host::OleColor{host::kWindowBackgroundColor}},
      {GRIDKIT_ACCESSOR_ROW(Number, ForeColor),
       .load = [](Number& n, const PropertyValue& v) { n.numText_.setForeColor(host::ToColor(v)); },
       .loadDefault = host::OleColor{host::kWindowTextColor}},
      {GRIDKIT_GETTER_ROW(Number, Alignment)},
      {GRIDKIT_ACCESSOR_ROW(Number, PasswordChar),
       .load = [](Number& n,
                  const PropertyValue& v) { n.numText_.setPasswordChar(host::ToText(v)); },
       .loadDefault = std::string()},
      {GRIDKIT_ACCESSOR_ROW(Number, MousePointer), .loadDefault = int32_t{0}},
      {GRIDKIT_ACCESSOR_ROW(Number, Enabled), .loadDefault = int16_t{1}},
      {GRIDKIT_GETTER_ROW(Number, HideSelection)},
      {GRIDKIT_ACCESSOR_ROW(Number, Locked),
       .load = [](Number& n, const PropertyValue& v) { n.numText_.setLocked(host::ToBool(v)); },
       .loadDefault = false},
      {GRIDKIT_ACCESSOR_ROW(Number, MouseIcon), .loadDefault = host::StdPicture{}},
      {GRIDKIT_ACCESSOR_ROW(Number, Value), .loadDefault = int16_t{0}},
      {GRIDKIT_ACCESSOR_ROW(Number, Text), .loadDefault = std::string()},
      {GRIDKIT_ACCESSOR_ROW(Number, AutoAdjust),
       .load = [](Number& n, const PropertyValue& v) { n.autoAdjust_ = host::ToBool(v); },
       .loadDefault = false},
      {.id = P::BorderStyle,
       .kind = host::PropertyKind::Integer,
       .get = [](const Number& n) -> PropertyValue { return n.site_.Surface().BorderStyle(); },
       .load = [](Number& n,
                  const PropertyValue& v) { n.site_.Surface().setBorderStyle(host::ToInt16(v)); },
       .loadDefault = int16_t{0},
       .flags = host::kSavedOnly},
  };
  static constexpr Property kLoadOrder[] = {
      P::DecimalPlace, P::Font,         P::MaxLength, P::BackColor, P::ForeColor,
      P::PasswordChar, P::MousePointer, P::Enabled,   P::Locked,    P::BorderStyle,
      P::MouseIcon,    P::Value,        P::AutoAdjust};
  static constexpr Property kSaveOrder[] = {
      P::DecimalPlace, P::Font,         P::Text,      P::MaxLength,    P::BackColor,
      P::ForeColor,    P::PasswordChar, P::MouseIcon, P::MousePointer, P::Enabled,
      P::Locked,       P::BorderStyle,  P::Value,     P::AutoAdjust};
  static const host::PropertyTable<Number> kTable(kRows, kLoadOrder, kSaveOrder);
  return kTable;
}

PropertyValue Number::GetProperty(std::string_view name) const {
  std::optional<PropertyValue> value = Properties().Get(*this, name);
  return value ? *value : UserControl::GetProperty(name);
}

void Number::SetProperty(std::string_view name, const PropertyValue& value) {
  if (!Properties().Set(*this, name, value)) UserControl::SetProperty(name, value);
}

void Number::ReadProperties(host::PropertyBag& bag) {
  Properties().Read(*this, site_, bag);
}

void Number::WriteProperties(host::PropertyBag& bag) {
  Properties().Write(*this, site_, bag);
}

}  // namespace gridkit::entry
