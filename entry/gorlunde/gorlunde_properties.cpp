// SPDX-License-Identifier: MIT
// Gorlunde's properties: the by-name dispatch and loading and saving, from
// one table in interface order, with Value, the control's own, last. Neither
// loading nor saving raises an event.

#include "gridkit/entry/gorlunde/gorlunde.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

using host::PropertyValue;

#define GRIDKIT_GORLUNDE_ROW(...) GRIDKIT_PASS_THROUGH_ROW(Gorlunde, __VA_ARGS__)

const host::PropertyTable<Gorlunde>& Gorlunde::Properties() {
  static const host::PropertyRow<Gorlunde> kRows[] = {
      GRIDKIT_GORLUNDE_PROPERTIES(GRIDKIT_GORLUNDE_ROW)
      // Set: stored, then shown in its plain text form (the change handling
      // reads it back when the text differs), then marked changed. Loaded:
      // stored, the text left alone.
      {.id = Property::Value,
       .kind = host::PropertyKind::Double,
       .get = [](const Gorlunde& g) -> PropertyValue { return g.value_; },
       .set =
           [](Gorlunde& g, const PropertyValue& v) {
             g.value_ = host::ToDouble(v);
             g.txtNumber_.setText(host::PlainNumberText(g.value_));
             Properties().MarkChanged(g.site_, Property::Value);
           },
       .load = [](Gorlunde& g, const PropertyValue& v) { g.value_ = host::ToDouble(v); },
       .loadDefault = 0.0},
  };
  static const host::PropertyTable<Gorlunde> kTable(kRows);
  return kTable;
}

#undef GRIDKIT_GORLUNDE_ROW

PropertyValue Gorlunde::GetProperty(std::string_view name) const {
  std::optional<PropertyValue> value = Properties().Get(*this, name);
  return value ? *value : UserControl::GetProperty(name);
}

void Gorlunde::SetProperty(std::string_view name, const PropertyValue& value) {
  if (!Properties().Set(*this, name, value)) UserControl::SetProperty(name, value);
}

// The saved font and text replace those of creation; the value read last
// becomes the stored value without touching the text. A bag without a font
// name or size (saving always writes them) keeps the box's: an empty name or
// a size of 0 would fail the load halfway and lose the properties after it.
void Gorlunde::ReadProperties(host::PropertyBag& bag) {
  host::PropertyBag read = bag;
  for (Property id : {Property::FontName, Property::FontSize}) {
    const host::PropertyRow<Gorlunde>& row = Properties()[id];
    if (!bag.Has(row.SavedName())) {
      read.WriteProperty(row.SavedName(), row.get(*this), row.SaveDefault(site_));
    }
  }
  Properties().Read(*this, site_, read);
}

void Gorlunde::WriteProperties(host::PropertyBag& bag) {
  Properties().Write(*this, site_, bag);
}

}  // namespace gridkit::entry
