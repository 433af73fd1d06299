// SPDX-License-Identifier: MIT
// Mirvalo's properties by name, and its loading and saving.

#include "gridkit/host/colour/ole_color.h"
#include "gridkit/progress/mirvalo.h"

namespace gridkit::progress {

using host::PropertyValue;

// The counts and colours load as they were saved, without their sets' work;
// the colours are saved as Longs.
const host::PropertyTable<Mirvalo>& Mirvalo::Properties() {
  // Each load lambda writes the field or the surface directly instead of calling the setter, so a
  // saved Value above Max loads without an error. Only the two colour rows have a save lambda; it
  // turns the colour into a Long. Font has no loadDefault and carries the kAmbientDefault flag
  // instead. BorderStyle and Appearance default to 1, which the enumerations name FixedSingle and
  // ThreeD.
  static const host::PropertyRow<Mirvalo> kRows[] = {
      {GRIDKIT_ACCESSOR_ROW(Mirvalo, Max),
       .load = [](Mirvalo& m, const PropertyValue& v) { m.max_ = host::ToInt32(v); },
       .loadDefault = int32_t{0}},
      {GRIDKIT_ACCESSOR_ROW(Mirvalo, Value),
       .load = [](Mirvalo& m, const PropertyValue& v) { m.value_ = host::ToInt32(v); },
       .loadDefault = int32_t{0}},
      {GRIDKIT_ACCESSOR_ROW(Mirvalo, BackColor),
       .load = [](Mirvalo& m, const PropertyValue& v) { m.backColor_ = host::ToColor(v); },
       .save = [](const Mirvalo& m) -> PropertyValue { return host::OleColorAsLong(m.backColor_); },
       .loadDefault = host::OleColorAsLong(host::kWindowBackgroundColor)},
      {GRIDKIT_ACCESSOR_ROW(Mirvalo, ForeColor),
       .load = [](Mirvalo& m, const PropertyValue& v) { m.foreColor_ = host::ToColor(v); },
       .save = [](const Mirvalo& m) -> PropertyValue { return host::OleColorAsLong(m.foreColor_); },
       .loadDefault = host::OleColorAsLong(kBlue)},
      {GRIDKIT_ACCESSOR_ROW(Mirvalo, Font),
       .load = [](Mirvalo& m,
                  const PropertyValue& v) { m.site_.Surface().setFont(host::ToFont(v)); },
       .flags = host::kAmbientDefault},
      {GRIDKIT_ACCESSOR_ROW(Mirvalo, BorderStyle),
       .load = [](Mirvalo& m,
                  const PropertyValue& v) { m.site_.Surface().setBorderStyle(host::ToInt16(v)); },
       .loadDefault = int16_t{1}},
      {GRIDKIT_ACCESSOR_ROW(Mirvalo, Appearance),
       .load = [](Mirvalo& m,
                  const PropertyValue& v) { m.site_.Surface().setAppearance(host::ToInt16(v)); },
       .loadDefault = int16_t{1}},
  };
  // Properties are read in this order rather than in row order: Max comes before Value, and Font
  // is read last, after the border and appearance.
  static constexpr Property kLoadOrder[] = {
      Property::Max,         Property::Value,      Property::BackColor, Property::ForeColor,
      Property::BorderStyle, Property::Appearance, Property::Font};
  // As a function-local static, the table is built once, on the first call, and every Mirvalo
  // shares it.
  static const host::PropertyTable<Mirvalo> kTable(kRows, kLoadOrder);
  return kTable;
}

PropertyValue Mirvalo::GetProperty(std::string_view name) const {
  // Get gives an empty optional for a name that is not in the table; the base class then answers.
  std::optional<PropertyValue> value = Properties().Get(*this, name);
  return value ? *value : UserControl::GetProperty(name);
}

void Mirvalo::SetProperty(std::string_view name, const PropertyValue& value) {
  // Set returns false for a name the table does not know, and that name goes to the base class.
  if (!Properties().Set(*this, name, value)) UserControl::SetProperty(name, value);
}

// The caption waits for the first resize, which sets it when Max is not 0.
void Mirvalo::ReadProperties(host::PropertyBag& bag) {
  // The loads bypass the setters, so the steps after Read are needed: the font goes only onto the
  // surface, so it is copied to the label, and the loaded colours are applied through ShowColours.
  Properties().Read(*this, site_, bag);
  lbl_.setFont(site_.Surface().Font());
  ShowColours();
}

void Mirvalo::WriteProperties(host::PropertyBag& bag) {
  // Saving uses the same rows, so the colours are written through their save lambdas as Longs.
  Properties().Write(*this, site_, bag);
}

}  // namespace gridkit::progress
