// Gorlunde's properties: the by-name dispatch and loading and saving, from
// one table in interface order, with Value, the control's own, last. Neither
// loading nor saving raises an event.

#include "gridkit/entry/gorlunde/gorlunde.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

using host::PropertyValue;

#define GRIDKIT_GORLUNDE_ROW(...) GRIDKIT_PASS_THROUGH_ROW(Gorlunde, __VA_ARGS__)

const PropertyTable<Gorlunde>& Gorlunde::Properties() {
  static const PropertyRow<Gorlunde> kRows[] = {GRIDKIT_GORLUNDE_PROPERTIES(GRIDKIT_GORLUNDE_ROW)};
  static const PropertyTable<Gorlunde> kTable(kRows);
  return kTable;
}

#undef GRIDKIT_GORLUNDE_ROW

PropertyValue Gorlunde::GetProperty(std::string_view name) const {
  if (host::EqualIgnoringCase(name, "Value")) return value_;
  const PropertyRow<Gorlunde>* row = Properties().Find(name);
  if (!row) return UserControl::GetProperty(name);
  return row->get(*this);
}

// Value: stored, then shown in its plain text form (the change handling
// reads it back when the text differs), then marked changed.
void Gorlunde::SetProperty(std::string_view name, const PropertyValue& value) {
  if (host::EqualIgnoringCase(name, "Value")) {
    value_ = host::ToDouble(value);
    txtNumber_.setText(host::PlainNumberText(value_));
    site_.PropertyChanged("Value");
    return;
  }
  const PropertyRow<Gorlunde>* row = Properties().Find(name);
  if (!row) return UserControl::SetProperty(name, value);
  Properties().Set(*this, site_, *row, value);
}

// The saved font and text replace those of creation; the value read last
// becomes the stored value without touching the text. A bag without a font
// name or size (saving always writes them) keeps the box's: an empty name or
// a size of 0 would fail the load halfway and lose the properties after it.
void Gorlunde::ReadProperties(host::PropertyBag& bag) {
  host::PropertyBag read = bag;
  if (!bag.Has("FontName")) read.WriteProperty("FontName", txtNumber_.FontName(), std::string());
  if (!bag.Has("FontSize")) read.WriteProperty("FontSize", txtNumber_.FontSize(), 0.0f);
  Properties().Read(*this, site_, read);
  value_ = host::ToDouble(bag.ReadProperty("Value", 0.0));
}

void Gorlunde::WriteProperties(host::PropertyBag& bag) {
  Properties().Write(*this, site_, bag);
  bag.WriteProperty("Value", value_, 0.0);
}

}  // namespace gridkit::entry
