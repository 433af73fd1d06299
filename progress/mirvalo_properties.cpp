// Mirvalo's properties by name, and its loading and saving.

#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/control/named_property.h"
#include "gridkit/progress/mirvalo.h"

namespace gridkit::progress {

using host::PropertyValue;

namespace {

// In interface order.
constexpr host::NamedProperty<Mirvalo> kProperties[] = {
    {"Max", [](const Mirvalo& m) -> PropertyValue { return m.Max(); },
     [](Mirvalo& m, const PropertyValue& v) { m.setMax(host::ToInt32(v)); }},
    {"Value", [](const Mirvalo& m) -> PropertyValue { return m.Value(); },
     [](Mirvalo& m, const PropertyValue& v) { m.setValue(host::ToInt32(v)); }},
    {"BackColor", [](const Mirvalo& m) -> PropertyValue { return host::OleColor{m.BackColor()}; },
     [](Mirvalo& m, const PropertyValue& v) { m.setBackColor(host::ToColor(v)); }},
    {"ForeColor", [](const Mirvalo& m) -> PropertyValue { return host::OleColor{m.ForeColor()}; },
     [](Mirvalo& m, const PropertyValue& v) { m.setForeColor(host::ToColor(v)); }},
    {"Font", [](const Mirvalo& m) -> PropertyValue { return m.Font(); },
     [](Mirvalo& m, const PropertyValue& v) { m.setFont(host::ToFont(v)); }},
    {"BorderStyle",
     [](const Mirvalo& m) -> PropertyValue { return static_cast<int16_t>(m.BorderStyle()); },
     [](Mirvalo& m, const PropertyValue& v) {
       m.setBorderStyle(static_cast<Border>(host::ToInt16(v)));
     }},
    {"Appearance",
     [](const Mirvalo& m) -> PropertyValue { return static_cast<int16_t>(m.Appearance()); },
     [](Mirvalo& m, const PropertyValue& v) {
       m.setAppearance(static_cast<App>(host::ToInt16(v)));
     }},
};

}  // namespace

PropertyValue Mirvalo::GetProperty(std::string_view name) const {
  const host::NamedProperty<Mirvalo>* property = host::FindProperty<Mirvalo>(kProperties, name);
  if (!property) return UserControl::GetProperty(name);
  return property->get(*this);
}

void Mirvalo::SetProperty(std::string_view name, const PropertyValue& value) {
  const host::NamedProperty<Mirvalo>* property = host::FindProperty<Mirvalo>(kProperties, name);
  if (!property) return UserControl::SetProperty(name, value);
  host::SetNamed(*property, *this, value);
}

// The counts are read as they were saved; the caption waits for the first
// resize, which sets it when Max is not 0.
void Mirvalo::ReadProperties(host::PropertyBag& bag) {
  max_ = host::ToInt32(bag.ReadProperty("Max", int32_t{0}));
  value_ = host::ToInt32(bag.ReadProperty("Value", int32_t{0}));
  backColor_ = host::ToColor(
      bag.ReadProperty("BackColor", host::OleColorAsLong(host::kWindowBackgroundColor)));
  foreColor_ = host::ToColor(bag.ReadProperty("ForeColor", host::OleColorAsLong(kBlue)));
  site_.Surface().setBorderStyle(host::ToInt16(bag.ReadProperty("BorderStyle", int16_t{1})));
  site_.Surface().setAppearance(host::ToInt16(bag.ReadProperty("Appearance", int16_t{1})));
  site_.Surface().setFont(host::ToFont(bag.ReadProperty("Font", site_.AmbientFont())));
  lbl_.setFont(site_.Surface().Font());
  ShowColours();
}

void Mirvalo::WriteProperties(host::PropertyBag& bag) {
  bag.WriteProperty("Max", max_, int32_t{0});
  bag.WriteProperty("Value", value_, int32_t{0});
  bag.WriteProperty("BackColor", host::OleColorAsLong(backColor_),
                    host::OleColorAsLong(host::kWindowBackgroundColor));
  bag.WriteProperty("ForeColor", host::OleColorAsLong(foreColor_), host::OleColorAsLong(kBlue));
  bag.WriteProperty("Font", site_.Surface().Font(), site_.AmbientFont());
  bag.WriteProperty("BorderStyle", site_.Surface().BorderStyle(), int16_t{1});
  bag.WriteProperty("Appearance", site_.Surface().Appearance(), int16_t{1});
}

}  // namespace gridkit::progress
