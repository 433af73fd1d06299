// SPDX-License-Identifier: MIT
#pragma once
// A control's pass-through properties: each is held, under the same name, by
// one of the control's constituents or by its surface. The control lists them
// once (an X-macro: X(Name, Type, Holder, LoadDefault[, SaveDefault[,
// MarkedOnLoad]])); from that list come its Property ids, its typed accessor
// pairs and the rows of its property table.

#include "gridkit/host/control/property_table.h"

// The typed accessor pair of a listed property, inside the control's class.
#define GRIDKIT_PASS_THROUGH_ACCESSORS(Name, Type, Holder, ...)                              \
  Type Name() const {                                                                        \
    return Holder().Name();                                                                  \
  }                                                                                          \
  void set##Name(::gridkit::host::PropertyType<Type>::Param value) {                         \
    Properties()[Property::Name].set(*this, ::gridkit::host::PropertyType<Type>::To(value)); \
  }

namespace gridkit::entry::pass_through {

/// A row's load default, save default and whether loading marks it changed
/// (it then loads through the set).
template <class Row>
void Defaults(Row& row, host::PropertyValue load, std::optional<host::PropertyValue> save = {},
              bool markedOnLoad = false) {
  row.loadDefault = std::move(load);
  row.saveDefault = std::move(save);
  if (markedOnLoad) row.load = nullptr;
}
template <class Row>
void Defaults(Row& row, host::AmbientFontDefault, std::optional<host::PropertyValue> save = {}) {
  row.flags |= host::kAmbientDefault;
  row.saveDefault = std::move(save);
}

}  // namespace gridkit::entry::pass_through

// The table row of a listed property of Control, in a member function of it:
// a set gives the value to the holder and marks the property changed;
// loading gives it to the holder alone.
#define GRIDKIT_PASS_THROUGH_ROW(Control, Name, Type, Holder, ...)                         \
  [] {                                                                                     \
    using Kind = ::gridkit::host::PropertyType<Type>;                                      \
    static constexpr auto give = [](Control& c, const ::gridkit::host::PropertyValue& v) { \
      c.Holder().set##Name(Kind::From(v));                                                 \
    };                                                                                     \
    ::gridkit::host::PropertyRow<Control> row{                                             \
        .id = Control::Property::Name,                                                     \
        .kind = Kind::kKind,                                                               \
        .get = [](const Control& c) { return Kind::To(c.Holder().Name()); },               \
        .set =                                                                             \
            [](Control& c, const ::gridkit::host::PropertyValue& v) {                      \
              give(c, v);                                                                  \
              Control::Properties().MarkChanged(c.site_, Control::Property::Name);         \
            },                                                                             \
        .load = give,                                                                      \
    };                                                                                     \
    ::gridkit::entry::pass_through::Defaults(row, __VA_ARGS__);                            \
    return row;                                                                            \
  }(),
