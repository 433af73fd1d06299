#pragma once
// A control's pass-through properties, listed once. Each is held, under the
// same name, by one of the control's constituents or by its surface, and has
// a C++ type, a default for loading and, where it differs, one for saving.
// From that one list (an X-macro of the control: X(Name, Type, Holder,
// LoadDefault[, SaveDefault[, MarkedOnLoad]])) come:
//   - the typed accessor pair, GRIDKIT_PASS_THROUGH_ACCESSORS in the class:
//     the get reads the holder, the set goes through SetProperty;
//   - the rows of the control's PropertyTable, GRIDKIT_PASS_THROUGH_ROW,
//     which give the by-name dispatch and loading and saving in list order.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "gridkit/host/control/control_site.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/property_value.h"
#include "gridkit/host/std_font.h"
#include "gridkit/host/std_picture.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

// The default of a property that takes the container's ambient font.
struct AmbientFontDefault {};
inline constexpr AmbientFontDefault kAmbientFont{};

// Class types are passed to setters by reference.
template <class T>
using ParamOf = std::conditional_t<std::is_class_v<T>, const T&, T>;

// How a property's C++ type travels as a PropertyValue: as itself (colours
// as OleColor), and back through the conversion a set applies.
template <class T, class Stored, T (*Convert)(const host::PropertyValue&)>
struct PropertyKindOf {
  static host::PropertyValue To(ParamOf<T> v) { return Stored{v}; }
  static T From(const host::PropertyValue& v) { return Convert(v); }
};
template <class T>
struct PropertyKind;
template <>
struct PropertyKind<bool> : PropertyKindOf<bool, bool, host::ToBool> {};
template <>
struct PropertyKind<int16_t> : PropertyKindOf<int16_t, int16_t, host::ToInt16> {};
template <>
struct PropertyKind<int32_t> : PropertyKindOf<int32_t, int32_t, host::ToInt32> {};
template <>
struct PropertyKind<float> : PropertyKindOf<float, float, host::ToSingle> {};
template <>
struct PropertyKind<double> : PropertyKindOf<double, double, host::ToDouble> {};
template <>
struct PropertyKind<uint32_t> : PropertyKindOf<uint32_t, host::OleColor, host::ToColor> {};
template <>
struct PropertyKind<std::string> : PropertyKindOf<std::string, std::string, host::ToText> {};
template <>
struct PropertyKind<host::StdFont> : PropertyKindOf<host::StdFont, host::StdFont, host::ToFont> {};
template <>
struct PropertyKind<host::StdPicture>
    : PropertyKindOf<host::StdPicture, host::StdPicture, host::ToPicture> {};

template <class Control>
struct PropertyRow {
  using Get = host::PropertyValue (*)(const Control&);
  // Gives the value to its holder; marks nothing changed.
  using Apply = void (*)(Control&, const host::PropertyValue&);

  PropertyRow(std::string_view name, Get get, Apply apply, host::PropertyValue load,
              std::optional<host::PropertyValue> save = std::nullopt, bool markedOnLoad = false)
      : name(name),
        get(get),
        apply(apply),
        loadDefault(std::move(load)),
        saveDefault(std::move(save)),
        markedOnLoad(markedOnLoad) {}
  PropertyRow(std::string_view name, Get get, Apply apply, AmbientFontDefault,
              std::optional<host::PropertyValue> save = std::nullopt)
      : name(name), get(get), apply(apply), saveDefault(std::move(save)), ambientDefault(true) {}

  std::string_view name;
  Get get;
  Apply apply;
  host::PropertyValue loadDefault;
  std::optional<host::PropertyValue> saveDefault;  // none: the load default
  bool ambientDefault = false;
  // Loading marks the property changed, as the control's own set would.
  bool markedOnLoad = false;

  host::PropertyValue LoadDefault(const host::ControlSite& site) const {
    return ambientDefault ? host::PropertyValue(site.AmbientFont()) : loadDefault;
  }
  host::PropertyValue SaveDefault(const host::ControlSite& site) const {
    return ambientDefault ? host::PropertyValue(site.AmbientFont())
           : saveDefault  ? *saveDefault
                          : loadDefault;
  }
};

// The properties of one control in interface order.
template <class Control>
class PropertyTable {
 public:
  explicit PropertyTable(std::span<const PropertyRow<Control>> rows) : rows_(rows) {}

  // Names compare without regard to case, as late-bound callers write them.
  const PropertyRow<Control>* Find(std::string_view name) const {
    for (const PropertyRow<Control>& row : rows_) {
      if (host::EqualIgnoringCase(row.name, name)) return &row;
    }
    return nullptr;
  }

  // A set: the holder takes the value, then the property is marked changed.
  void Set(Control& control, host::ControlSite& site, const PropertyRow<Control>& row,
           const host::PropertyValue& value) const {
    row.apply(control, value);
    site.PropertyChanged(row.name);
  }

  // Each property read with its default and given to its holder at once, in
  // list order.
  void Read(Control& control, host::ControlSite& site, const host::PropertyBag& bag) const {
    for (const PropertyRow<Control>& row : rows_) {
      row.apply(control, bag.ReadProperty(row.name, row.LoadDefault(site)));
      if (row.markedOnLoad) site.PropertyChanged(row.name);
    }
  }

  void Write(const Control& control, const host::ControlSite& site, host::PropertyBag& bag) const {
    for (const PropertyRow<Control>& row : rows_)
      bag.WriteProperty(row.name, row.get(control), row.SaveDefault(site));
  }

 private:
  std::span<const PropertyRow<Control>> rows_;
};

}  // namespace gridkit::entry

// The typed accessor pair of a listed property, inside the control's class.
#define GRIDKIT_PASS_THROUGH_ACCESSORS(Name, Type, Holder, ...)          \
  Type Name() const {                                                    \
    return Holder().Name();                                              \
  }                                                                      \
  void set##Name(::gridkit::entry::ParamOf<Type> value) {                \
    SetProperty(#Name, ::gridkit::entry::PropertyKind<Type>::To(value)); \
  }

// The table row of a listed property of Control, in a member function of it.
#define GRIDKIT_PASS_THROUGH_ROW(Control, Name, Type, Holder, ...)           \
  ::gridkit::entry::PropertyRow<Control>{                                    \
      #Name,                                                                 \
      [](const Control& c) {                                                 \
        return ::gridkit::entry::PropertyKind<Type>::To(c.Holder().Name());  \
      },                                                                     \
      [](Control& c, const ::gridkit::host::PropertyValue& v) {              \
        c.Holder().set##Name(::gridkit::entry::PropertyKind<Type>::From(v)); \
      },                                                                     \
      __VA_ARGS__},
