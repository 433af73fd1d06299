// Feskadel's properties: the by-name dispatch and loading and saving, from
// one table in interface order.

#include "gridkit/entry/feskadel/feskadel.h"
#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/error.h"

namespace gridkit::entry {

using host::PropertyValue;

#define GRIDKIT_FESKADEL_ROW(...) GRIDKIT_PASS_THROUGH_ROW(Feskadel, __VA_ARGS__)

const PropertyTable<Feskadel>& Feskadel::Properties() {
  static const PropertyRow<Feskadel> kRows[] = {
      GRIDKIT_FESKADEL_PROPERTIES(GRIDKIT_FESKADEL_ROW)
      // The stored value: a set stores it and leaves the text alone.
      PropertyRow<Feskadel>{
          "Value", [](const Feskadel& f) -> PropertyValue { return f.value_; },
          [](Feskadel& f, const PropertyValue& v) { f.value_ = host::ToDouble(v); }, 0.0},
  };
  static const PropertyTable<Feskadel> kTable(kRows);
  return kTable;
}

#undef GRIDKIT_FESKADEL_ROW

PropertyValue Feskadel::GetProperty(std::string_view name) const {
  const PropertyRow<Feskadel>* row = Properties().Find(name);
  if (!row) return UserControl::GetProperty(name);
  return row->get(*this);
}

void Feskadel::SetProperty(std::string_view name, const PropertyValue& value) {
  const PropertyRow<Feskadel>* row = Properties().Find(name);
  if (!row) return UserControl::SetProperty(name, value);
  Properties().Set(*this, site_, *row, value);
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
