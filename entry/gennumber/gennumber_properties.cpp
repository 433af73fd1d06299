// GenNumber's properties by name, the new control, and loading and saving,
// each in its own order.

#include "gridkit/entry/gennumber/gennumber.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/control/named_property.h"

namespace gridkit::entry {

using host::PropertyValue;

namespace {

// In interface order.
constexpr host::NamedProperty<GenNumber> kProperties[] = {
    {"Value", [](const GenNumber& g) -> PropertyValue { return g.Value(); },
     [](GenNumber& g, const PropertyValue& v) { g.setValue(host::ToDouble(v)); }},
    {"Formatstr", [](const GenNumber& g) -> PropertyValue { return g.Formatstr(); },
     [](GenNumber& g, const PropertyValue& v) { g.setFormatstr(host::ToText(v)); }},
    {"BackColor", [](const GenNumber& g) -> PropertyValue { return host::OleColor{g.BackColor()}; },
     [](GenNumber& g, const PropertyValue& v) { g.setBackColor(host::ToColor(v)); }},
    {"ForeColor", [](const GenNumber& g) -> PropertyValue { return host::OleColor{g.ForeColor()}; },
     [](GenNumber& g, const PropertyValue& v) { g.setForeColor(host::ToColor(v)); }},
    {"Enabled", [](const GenNumber& g) -> PropertyValue { return g.Enabled(); },
     [](GenNumber& g, const PropertyValue& v) { g.setEnabled(host::ToBool(v)); }},
    {"Font", [](const GenNumber& g) -> PropertyValue { return g.Font(); },
     [](GenNumber& g, const PropertyValue& v) { g.setFont(host::ToFont(v)); }},
    {"Size", [](const GenNumber& g) -> PropertyValue { return g.Size(); },
     [](GenNumber& g, const PropertyValue& v) { g.setSize(host::ToText(v)); }},
};

constexpr const char* kNewSize = "600,60,255";
constexpr const char* kPattern = "00000.00";
// Value's default is a text that reads as 0: a saved value is always written.
const PropertyValue kValueDefault = std::string(".00");

}  // namespace

PropertyValue GenNumber::GetProperty(std::string_view name) const {
  const auto* property = host::FindProperty<GenNumber>(kProperties, name);
  if (!property) return UserControl::GetProperty(name);
  return property->get(*this);
}

void GenNumber::SetProperty(std::string_view name, const PropertyValue& value) {
  const auto* property = host::FindProperty<GenNumber>(kProperties, name);
  if (!property) return UserControl::SetProperty(name, value);
  host::SetNamed(*property, *this, value);
}

void GenNumber::InitProperties() {
  setBackColor(host::kWindowBackgroundColor);
  setForeColor(host::kWindowTextColor);
  setEnabled(true);
  setFont(site_.AmbientFont());
  sizeString_ = kNewSize;
  setFormatstr(kPattern);
  value_ = 0;
  txtInt_.setText({});
}

// The pattern applies the size string kept since creation (the designed
// widths); a size saved with the control comes last and replaces them.
void GenNumber::ReadProperties(host::PropertyBag& bag) {
  setBackColor(host::ToColor(
      bag.ReadProperty("BackColor", host::OleColorAsLong(host::kWindowBackgroundColor))));
  setForeColor(
      host::ToColor(bag.ReadProperty("ForeColor", host::OleColorAsLong(host::kWindowTextColor))));
  setEnabled(host::ToBool(bag.ReadProperty("Enabled", true)));
  setFont(host::ToFont(bag.ReadProperty("Font", site_.AmbientFont())));
  setFormatstr(host::ToText(bag.ReadProperty("FormatStr", std::string(kPattern))));
  setValue(host::ToDouble(bag.ReadProperty("Value", kValueDefault)));
  if (bag.Has("Size")) setSize(host::ToText(bag.ReadProperty("Size", std::string())));
}

// Size is written last against no default, so that it is always saved.
void GenNumber::WriteProperties(host::PropertyBag& bag) {
  bag.WriteProperty("BackColor", host::OleColorAsLong(BackColor()),
                    host::OleColorAsLong(host::kWindowBackgroundColor));
  bag.WriteProperty("ForeColor", host::OleColorAsLong(ForeColor()),
                    host::OleColorAsLong(host::kWindowTextColor));
  bag.WriteProperty("Enabled", Enabled(), true);
  bag.WriteProperty("Font", Font(), site_.AmbientFont());
  bag.WriteProperty("Value", value_, kValueDefault);
  bag.WriteProperty("FormatStr", pattern_, std::string(kPattern));
  bag.WriteProperty("Size", Size(), host::Nothing{});
}

}  // namespace gridkit::entry
