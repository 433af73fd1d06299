// SPDX-License-Identifier: MIT
// mcontrol's members by name, and its loading and saving.

#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

using host::PropertyValue;

// Loading sets the fields directly: a Float type read shows no message and
// leaves the alignment as saved. Dec and Text are saved (and marked) under
// capitalised names; the colours are saved as Longs.
const host::PropertyTable<mcontrol>& mcontrol::Properties() {
  using host::FieldValue;
  using host::LoadField;
  // kRows are in interface order, which the by-name lookup uses; kOrder below lists the same
  // thirteen ids in another order, with type right after dec and text and Alignment last.
  static const host::PropertyRow<mcontrol> kRows[] = {
      {GRIDKIT_ACCESSOR_ROW(mcontrol, BackColor), .load = LoadField<&mcontrol::backColor_>,
       .save = [](const mcontrol& m) -> PropertyValue {
         // The getter returns the uint32 colour, but the saved form is a Long through
         // OleColorAsLong; the int32 load default matches that saved kind.
         return host::OleColorAsLong(m.backColor_);
       },
       .loadDefault = int32_t{0}},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, ForeColor), .load = LoadField<&mcontrol::foreColor_>,
       .save = [](const mcontrol& m) -> PropertyValue {
         return host::OleColorAsLong(m.foreColor_);
       },
       .loadDefault = int32_t{0}},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, Enabled), .load = LoadField<&mcontrol::enabled_>,
       .loadDefault = false},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, BackStyle), .load = LoadField<&mcontrol::backStyle_>,
       .loadDefault = int16_t{0}},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, BorderStyle), .load = LoadField<&mcontrol::borderStyle_>,
       .loadDefault = int16_t{0}},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, dec), .load = LoadField<&mcontrol::dec_>,
       .loadDefault = int16_t{0}, .savedName = "Dec"},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, number_type), .load = LoadField<&mcontrol::numberType_>,
       .loadDefault = int16_t{0}},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, MaxLength), .load = LoadField<&mcontrol::maxLength_>,
       .loadDefault = int32_t{0}},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, text),
       .load = [](mcontrol& m, const PropertyValue& v) { m.text1_.setText(host::ToText(v)); },
       .loadDefault = std::string("Text1"), .savedName = "Text"},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, Alignment),
       .load = [](mcontrol& m, const PropertyValue& v) { m.text1_.setAlignment(host::ToInt16(v)); },
       .loadDefault = int16_t{0}},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, lostmode), .load = LoadField<&mcontrol::lostmode_>,
       .loadDefault = int16_t{0}},
      {GRIDKIT_ACCESSOR_ROW(mcontrol, Font),
       .load = [](mcontrol& m, const PropertyValue& v) { m.text1_.setFont(host::ToFont(v)); },
       .flags = host::kAmbientDefault},
      {.id = Property::type,
       .kind = host::PropertyKind::Integer,
       .get = FieldValue<&mcontrol::type_>,
       .load = LoadField<&mcontrol::type_>,
       .loadDefault = int16_t{0},
       .flags = host::kSavedOnly},
  };
  using P = Property;
  static constexpr Property kOrder[] = {
      P::BackColor,   P::ForeColor, P::Enabled,  P::BackStyle, P::BorderStyle, P::dec,      P::type,
      P::number_type, P::MaxLength, P::lostmode, P::Font,      P::text,        P::Alignment};
  // Both statics are built once, on the first call, which may come from any setter's MarkChanged;
  // later calls return the same table.
  static const host::PropertyTable<mcontrol> kTable(kRows, kOrder, kOrder);
  return kTable;
}

// Names the table does not answer fall to UserControl; the row type, flagged kSavedOnly, is not
// reached here by name.
PropertyValue mcontrol::GetProperty(std::string_view name) const {
  std::optional<PropertyValue> value = Properties().Get(*this, name);
  return value ? *value : UserControl::GetProperty(name);
}

// Set returning false means the table does not know the name, and the base class then handles it.
void mcontrol::SetProperty(std::string_view name, const PropertyValue& value) {
  if (!Properties().Set(*this, name, value)) UserControl::SetProperty(name, value);
}

// keyc1 takes its code by reference and gives a variant; Refresh does
// nothing.
PropertyValue mcontrol::CallMethod(std::string_view name, std::span<PropertyValue> args) {
  // The match ignores case, so "KEYC1" and "keyc1" both reach the filter.
  if (host::EqualIgnoringCase(name, "keyc1")) {
    // Exactly one argument is accepted; any other count raises the standard wrong-argument-count
    // error.
    if (args.size() != 1) throw host::Error::Standard(host::err::kWrongArgumentCount);
    int16_t key = host::ToInt16(args[0]);
    PropertyValue result = keyc1(key);
    // The key is written back as an int16, so an argument passed in as another kind comes back as
    // an integer, and the filter's result is the return value.
    args[0] = key;
    return result;
  }
  if (host::EqualIgnoringCase(name, "Refresh")) {
    // Refresh takes no arguments at all.
    if (!args.empty()) throw host::Error::Standard(host::err::kWrongArgumentCount);
    Refresh();
    return host::Empty{};
  }
  return UserControl::CallMethod(name, args);
}

// The bag goes straight to the rows' load functions, so loading raises no MarkChanged and no
// message, and nothing is filled in before the read.
void mcontrol::ReadProperties(host::PropertyBag& bag) {
  Properties().Read(*this, site_, bag);
}

void mcontrol::WriteProperties(host::PropertyBag& bag) {
  Properties().Write(*this, site_, bag);
}

}  // namespace gridkit::entry
