// SPDX-License-Identifier: MIT
// GenNumber's properties by name, the new control, and loading and saving,
// each in its own order.

#include "gridkit/entry/gennumber/gennumber.h"
#include "gridkit/host/colour/ole_color.h"

namespace gridkit::entry {

using host::PropertyValue;

namespace {

constexpr const char* kNewSize = "600,60,255";
constexpr const char* kPattern = "00000.00";

}  // namespace

// Loading goes through the sets. The pattern applies the size string kept
// since creation (the designed widths); a size saved with the control comes
// last and replaces them. Value's default is a text that reads as 0, so a
// saved value is always written; Size is saved against no default, so that
// it is always written. The colours are saved as Longs.
const host::PropertyTable<GenNumber>& GenNumber::Properties() {
  using P = Property;
  static const host::PropertyRow<GenNumber> kRows[] = {
      {GRIDKIT_ACCESSOR_ROW(GenNumber, Value), .loadDefault = std::string(".00")},
      {GRIDKIT_ACCESSOR_ROW(GenNumber, Formatstr), .loadDefault = std::string(kPattern),
       .savedName = "FormatStr"},
      {GRIDKIT_ACCESSOR_ROW(GenNumber, BackColor),
       .save = [](const GenNumber& g) -> PropertyValue {
         return host::OleColorAsLong(g.BackColor());
       },
       .loadDefault = host::OleColorAsLong(host::kWindowBackgroundColor)},
      {GRIDKIT_ACCESSOR_ROW(GenNumber, ForeColor),
       .save = [](const GenNumber& g) -> PropertyValue {
         return host::OleColorAsLong(g.ForeColor());
       },
       .loadDefault = host::OleColorAsLong(host::kWindowTextColor)},
      {GRIDKIT_ACCESSOR_ROW(GenNumber, Enabled), .loadDefault = true},
      {GRIDKIT_ACCESSOR_ROW(GenNumber, Font), .flags = host::kAmbientDefault},
      {GRIDKIT_ACCESSOR_ROW(GenNumber, Size), .loadDefault = std::string(),
       .saveDefault = host::Nothing{}, .flags = host::kLoadedWhenSaved},
  };
  static constexpr Property kLoadOrder[] = {P::BackColor, P::ForeColor, P::Enabled, P::Font,
                                            P::Formatstr, P::Value,     P::Size};
  static constexpr Property kSaveOrder[] = {P::BackColor, P::ForeColor, P::Enabled, P::Font,
                                            P::Value,     P::Formatstr, P::Size};
  static const host::PropertyTable<GenNumber> kTable(kRows, kLoadOrder, kSaveOrder);
  return kTable;
}

PropertyValue GenNumber::GetProperty(std::string_view name) const {
  std::optional<PropertyValue> value = Properties().Get(*this, name);
  return value ? *value : UserControl::GetProperty(name);
}

void GenNumber::SetProperty(std::string_view name, const PropertyValue& value) {
  if (!Properties().Set(*this, name, value)) UserControl::SetProperty(name, value);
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

void GenNumber::ReadProperties(host::PropertyBag& bag) {
  Properties().Read(*this, site_, bag);
}

void GenNumber::WriteProperties(host::PropertyBag& bag) {
  Properties().Write(*this, site_, bag);
}

}  // namespace gridkit::entry
