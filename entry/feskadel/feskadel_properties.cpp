// SPDX-License-Identifier: MIT
// Feskadel's properties: the by-name dispatch and loading and saving, from
// one table in interface order.

#include "gridkit/entry/feskadel/feskadel.h"
#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/error.h"

namespace gridkit::entry {

using host::PropertyValue;

#define GRIDKIT_FESKADEL_ROW(...) GRIDKIT_PASS_THROUGH_ROW(Feskadel, __VA_ARGS__)

const host::PropertyTable<Feskadel>& Feskadel::Properties() {
  static const host::PropertyRow<Feskadel> kRows[] = {
      GRIDKIT_FESKADEL_PROPERTIES(GRIDKIT_FESKADEL_ROW)
      // The stored value: a set stores it and leaves the text alone.
      {.id = Property::Value,
       .kind = host::PropertyKind::Double,
       .get = [](const Feskadel& f) -> PropertyValue { return f.value_; },
       .set =
           [](Feskadel& f, const PropertyValue& v) {
             f.value_ = host::ToDouble(v);
             Properties().MarkChanged(f.site_, Property::Value);
           },
       .load = [](Feskadel& f, const PropertyValue& v) { f.value_ = host::ToDouble(v); },
       .loadDefault = 0.0},
  };
  static const host::PropertyTable<Feskadel> kTable(kRows);
  return kTable;
}

#undef GRIDKIT_FESKADEL_ROW

PropertyValue Feskadel::GetProperty(std::string_view name) const {
  std::optional<PropertyValue> value = Properties().Get(*this, name);
  return value ? *value : UserControl::GetProperty(name);
}

void Feskadel::SetProperty(std::string_view name, const PropertyValue& value) {
  if (!Properties().Set(*this, name, value)) UserControl::SetProperty(name, value);
}

PropertyValue Feskadel::CallMethod(std::string_view name, std::span<PropertyValue> args) {
  if (!host::EqualIgnoringCase(name, "Refresh")) return UserControl::CallMethod(name, args);
  if (!args.empty()) throw host::Error::Standard(host::err::kWrongArgumentCount);
  Refresh();
  return host::Empty{};
}

// Each property is read with its default and given to its holder at once, so
// the single font attributes override the font object, and the text (with
// its change handling) comes before the value read last.
void Feskadel::ReadProperties(host::PropertyBag& bag) {
  host::RaiseEvent(events.ReadProperties, bag);
  Properties().Read(*this, site_, bag);
}

void Feskadel::WriteProperties(host::PropertyBag& bag) {
  host::RaiseEvent(events.WriteProperties, bag);
  Properties().Write(*this, site_, bag);
}

}  // namespace gridkit::entry
