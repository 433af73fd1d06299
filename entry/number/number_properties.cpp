// Number's properties by name, and its loading and saving, each in its own
// order.

#include "gridkit/host/control/named_property.h"
#include "gridkit/entry/number/number.h"
#include "gridkit/host/colour/ole_color.h"

namespace gridkit::entry {

using host::PropertyValue;

namespace {

// In interface order.
constexpr host::NamedProperty<Number> kProperties[] = {
    {"DecimalPlace", [](const Number& n) -> PropertyValue { return n.DecimalPlace(); },
     [](Number& n, const PropertyValue& v) { n.setDecimalPlace(host::ToInt16(v)); }},
    {"Font", [](const Number& n) -> PropertyValue { return n.Font(); },
     [](Number& n, const PropertyValue& v) { n.setFont(host::ToFont(v)); }},
    {"MaxLength", [](const Number& n) -> PropertyValue { return n.MaxLength(); },
     [](Number& n, const PropertyValue& v) { n.setMaxLength(host::ToInt32(v)); }},
    {"BackColor", [](const Number& n) -> PropertyValue { return host::OleColor{n.BackColor()}; },
     [](Number& n, const PropertyValue& v) { n.setBackColor(host::ToColor(v)); }},
    {"ForeColor", [](const Number& n) -> PropertyValue { return host::OleColor{n.ForeColor()}; },
     [](Number& n, const PropertyValue& v) { n.setForeColor(host::ToColor(v)); }},
    {"Alignment", [](const Number& n) -> PropertyValue { return n.Alignment(); }, nullptr},
    {"PasswordChar", [](const Number& n) -> PropertyValue { return n.PasswordChar(); },
     [](Number& n, const PropertyValue& v) { n.setPasswordChar(host::ToText(v)); }},
    {"MousePointer",
     [](const Number& n) -> PropertyValue { return static_cast<int32_t>(n.MousePointer()); },
     [](Number& n, const PropertyValue& v) {
       n.setMousePointer(static_cast<MPointer>(host::ToInt32(v)));
     }},
    {"Enabled", [](const Number& n) -> PropertyValue { return n.Enabled(); },
     [](Number& n, const PropertyValue& v) { n.setEnabled(host::ToBool(v)); }},
    {"HideSelection", [](const Number& n) -> PropertyValue { return n.HideSelection(); }, nullptr},
    {"Locked", [](const Number& n) -> PropertyValue { return n.Locked(); },
     [](Number& n, const PropertyValue& v) { n.setLocked(host::ToBool(v)); }},
    {"MouseIcon", [](const Number& n) -> PropertyValue { return n.MouseIcon(); },
     [](Number& n, const PropertyValue& v) { n.setMouseIcon(host::ToPicture(v)); }},
    {"Value", [](const Number& n) -> PropertyValue { return n.Value(); },
     [](Number& n, const PropertyValue& v) { n.setValue(v); }},
    {"Text", [](const Number& n) -> PropertyValue { return n.Text(); },
     [](Number& n, const PropertyValue& v) { n.setText(host::ToText(v)); }},
    {"AutoAdjust", [](const Number& n) -> PropertyValue { return n.AutoAdjust(); },
     [](Number& n, const PropertyValue& v) { n.setAutoAdjust(host::ToBool(v)); }},
};

// Enabled's default is the 16-bit integer 1, not a Boolean: it is always
// saved, and a missing key loads as true.
const PropertyValue kEnabledDefault = int16_t{1};

}  // namespace

PropertyValue Number::GetProperty(std::string_view name) const {
  const host::NamedProperty<Number>* property = host::FindProperty<Number>(kProperties, name);
  if (!property) return UserControl::GetProperty(name);
  return property->get(*this);
}

void Number::SetProperty(std::string_view name, const PropertyValue& value) {
  const host::NamedProperty<Number>* property = host::FindProperty<Number>(kProperties, name);
  if (!property) return UserControl::SetProperty(name, value);
  host::SetNamed(*property, *this, value);
}

// The text is not read: it comes from laying out the loaded value, in the
// loaded width, with AutoAdjust still off.
void Number::ReadProperties(host::PropertyBag& bag) {
  decimalPlace_ = host::ToInt16(bag.ReadProperty("DecimalPlace", int16_t{0}));
  setFont(host::ToFont(bag.ReadProperty("Font", site_.AmbientFont())));
  setMaxLength(host::ToInt32(bag.ReadProperty("MaxLength", int32_t{0})));
  numText_.setBackColor(
      host::ToColor(bag.ReadProperty("BackColor", host::OleColor{host::kWindowBackgroundColor})));
  numText_.setForeColor(
      host::ToColor(bag.ReadProperty("ForeColor", host::OleColor{host::kWindowTextColor})));
  numText_.setPasswordChar(host::ToText(bag.ReadProperty("PasswordChar", std::string())));
  setMousePointer(
      static_cast<MPointer>(host::ToInt32(bag.ReadProperty("MousePointer", int32_t{0}))));
  setEnabled(host::ToBool(bag.ReadProperty("Enabled", kEnabledDefault)));
  numText_.setLocked(host::ToBool(bag.ReadProperty("Locked", false)));
  site_.Surface().setBorderStyle(host::ToInt16(bag.ReadProperty("BorderStyle", int16_t{0})));
  setMouseIcon(host::ToPicture(bag.ReadProperty("MouseIcon", host::StdPicture{})));
  setValue(bag.ReadProperty("Value", int16_t{0}));
  autoAdjust_ = host::ToBool(bag.ReadProperty("AutoAdjust", false));
}

void Number::WriteProperties(host::PropertyBag& bag) {
  bag.WriteProperty("DecimalPlace", decimalPlace_, int16_t{0});
  bag.WriteProperty("Font", numText_.Font(), site_.AmbientFont());
  bag.WriteProperty("Text", text_, std::string());
  bag.WriteProperty("MaxLength", numText_.MaxLength(), int32_t{0});
  bag.WriteProperty("BackColor", host::OleColor{numText_.BackColor()},
                    host::OleColor{host::kWindowBackgroundColor});
  bag.WriteProperty("ForeColor", host::OleColor{numText_.ForeColor()},
                    host::OleColor{host::kWindowTextColor});
  bag.WriteProperty("PasswordChar", numText_.PasswordChar(), std::string());
  bag.WriteProperty("MouseIcon", numText_.MouseIcon(), host::StdPicture{});
  bag.WriteProperty("MousePointer", static_cast<int32_t>(mousePointer_), int32_t{0});
  bag.WriteProperty("Enabled", enabled_, kEnabledDefault);
  bag.WriteProperty("Locked", numText_.Locked(), false);
  bag.WriteProperty("BorderStyle", site_.Surface().BorderStyle(), int16_t{0});
  bag.WriteProperty("Value", value_, int16_t{0});
  bag.WriteProperty("AutoAdjust", autoAdjust_, false);
}

}  // namespace gridkit::entry
