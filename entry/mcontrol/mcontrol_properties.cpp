// mcontrol's members by name, and its loading and saving.

#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/control/named_property.h"
#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

using host::PropertyValue;

namespace {

// The properties in interface order.
constexpr host::NamedProperty<mcontrol> kProperties[] = {
    {"BackColor", [](const mcontrol& m) -> PropertyValue { return host::OleColor{m.BackColor()}; },
     [](mcontrol& m, const PropertyValue& v) { m.setBackColor(host::ToColor(v)); }},
    {"ForeColor", [](const mcontrol& m) -> PropertyValue { return host::OleColor{m.ForeColor()}; },
     [](mcontrol& m, const PropertyValue& v) { m.setForeColor(host::ToColor(v)); }},
    {"Enabled", [](const mcontrol& m) -> PropertyValue { return m.Enabled(); },
     [](mcontrol& m, const PropertyValue& v) { m.setEnabled(host::ToBool(v)); }},
    {"BackStyle", [](const mcontrol& m) -> PropertyValue { return m.BackStyle(); },
     [](mcontrol& m, const PropertyValue& v) { m.setBackStyle(host::ToInt16(v)); }},
    {"BorderStyle", [](const mcontrol& m) -> PropertyValue { return m.BorderStyle(); },
     [](mcontrol& m, const PropertyValue& v) { m.setBorderStyle(host::ToInt16(v)); }},
    {"dec", [](const mcontrol& m) -> PropertyValue { return m.dec(); },
     [](mcontrol& m, const PropertyValue& v) { m.setdec(host::ToInt16(v)); }},
    {"number_type",
     [](const mcontrol& m) -> PropertyValue { return static_cast<int16_t>(m.number_type()); },
     [](mcontrol& m, const PropertyValue& v) {
       m.setnumber_type(static_cast<numtype>(host::ToInt16(v)));
     }},
    {"MaxLength", [](const mcontrol& m) -> PropertyValue { return m.MaxLength(); },
     [](mcontrol& m, const PropertyValue& v) { m.setMaxLength(host::ToInt32(v)); }},
    {"text", [](const mcontrol& m) -> PropertyValue { return m.text(); },
     [](mcontrol& m, const PropertyValue& v) { m.settext(host::ToText(v)); }},
    {"Alignment", [](const mcontrol& m) -> PropertyValue { return m.Alignment(); },
     [](mcontrol& m, const PropertyValue& v) { m.setAlignment(host::ToInt16(v)); }},
    {"lostmode",
     [](const mcontrol& m) -> PropertyValue { return static_cast<int16_t>(m.lostmode()); },
     [](mcontrol& m, const PropertyValue& v) {
       m.setlostmode(static_cast<lostt>(host::ToInt16(v)));
     }},
    {"Font", [](const mcontrol& m) -> PropertyValue { return m.Font(); },
     [](mcontrol& m, const PropertyValue& v) { m.setFont(host::ToFont(v)); }},
};

}  // namespace

PropertyValue mcontrol::GetProperty(std::string_view name) const {
  const host::NamedProperty<mcontrol>* property = host::FindProperty<mcontrol>(kProperties, name);
  if (!property) return UserControl::GetProperty(name);
  return property->get(*this);
}

void mcontrol::SetProperty(std::string_view name, const PropertyValue& value) {
  const host::NamedProperty<mcontrol>* property = host::FindProperty<mcontrol>(kProperties, name);
  if (!property) return UserControl::SetProperty(name, value);
  host::SetNamed(*property, *this, value);
}

// keyc1 takes its code by reference and gives a variant; Refresh does
// nothing.
PropertyValue mcontrol::CallMethod(std::string_view name, std::span<PropertyValue> args) {
  if (host::EqualIgnoringCase(name, "keyc1")) {
    if (args.size() != 1) throw host::Error::Standard(host::err::kWrongArgumentCount);
    int16_t key = host::ToInt16(args[0]);
    PropertyValue result = keyc1(key);
    args[0] = key;
    return result;
  }
  if (host::EqualIgnoringCase(name, "Refresh")) {
    if (!args.empty()) throw host::Error::Standard(host::err::kWrongArgumentCount);
    Refresh();
    return host::Empty{};
  }
  return UserControl::CallMethod(name, args);
}

// The fields are set directly: a Float type read here shows no message and
// leaves the alignment as saved.
void mcontrol::ReadProperties(host::PropertyBag& bag) {
  backColor_ = host::ToColor(bag.ReadProperty("BackColor", int32_t{0}));
  foreColor_ = host::ToColor(bag.ReadProperty("ForeColor", int32_t{0}));
  enabled_ = host::ToBool(bag.ReadProperty("Enabled", false));
  backStyle_ = host::ToInt16(bag.ReadProperty("BackStyle", int16_t{0}));
  borderStyle_ = host::ToInt16(bag.ReadProperty("BorderStyle", int16_t{0}));
  dec_ = host::ToInt16(bag.ReadProperty("Dec", int16_t{0}));
  type_ = host::ToInt16(bag.ReadProperty("type", int16_t{0}));
  numberType_ = static_cast<numtype>(host::ToInt16(bag.ReadProperty("number_type", int16_t{0})));
  maxLength_ = host::ToInt32(bag.ReadProperty("MaxLength", int32_t{0}));
  lostmode_ = static_cast<lostt>(host::ToInt16(bag.ReadProperty("lostmode", int16_t{0})));
  text1_.setFont(host::ToFont(bag.ReadProperty("Font", site_.AmbientFont())));
  text1_.setText(host::ToText(bag.ReadProperty("Text", std::string("Text1"))));
  text1_.setAlignment(host::ToInt16(bag.ReadProperty("Alignment", int16_t{0})));
}

void mcontrol::WriteProperties(host::PropertyBag& bag) {
  bag.WriteProperty("BackColor", host::OleColorAsLong(backColor_), int32_t{0});
  bag.WriteProperty("ForeColor", host::OleColorAsLong(foreColor_), int32_t{0});
  bag.WriteProperty("Enabled", enabled_, false);
  bag.WriteProperty("BackStyle", backStyle_, int16_t{0});
  bag.WriteProperty("BorderStyle", borderStyle_, int16_t{0});
  bag.WriteProperty("Dec", dec_, int16_t{0});
  bag.WriteProperty("type", type_, int16_t{0});
  bag.WriteProperty("number_type", static_cast<int16_t>(numberType_), int16_t{0});
  bag.WriteProperty("MaxLength", maxLength_, int32_t{0});
  bag.WriteProperty("lostmode", static_cast<int16_t>(lostmode_), int16_t{0});
  bag.WriteProperty("Font", text1_.Font(), site_.AmbientFont());
  bag.WriteProperty("Text", text1_.Text(), std::string("Text1"));
  bag.WriteProperty("Alignment", text1_.Alignment(), int16_t{0});
}

}  // namespace gridkit::entry
