// SPDX-License-Identifier: MIT
#pragma once
// A control's properties, each declared once. A control lists its property
// names in interface order (an X-macro, X(Name, ...)); GRIDKIT_PROPERTY_IDS
// turns the list into the control's Property ids and their names, and the
// control's one table gives each id its row: its kind, its get and set, how
// loading gives it its value, its defaults and the name it is saved under.
// From that table alone come the reads and sets by name (late-bound callers,
// the extender, the command line), loading and saving in the control's own
// orders, the name a change is marked under, and the list of properties a
// Qt face shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "gridkit/host/control/control_site.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/property_value.h"
#include "gridkit/host/error.h"
#include "gridkit/host/std_font.h"
#include "gridkit/host/std_picture.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

/// What a property holds, as a property browser or a Qt face shows it.
enum class PropertyKind : uint8_t {
  Boolean,
  Integer,  ///< 16-bit
  Long,     ///< 32-bit
  Single,
  Double,
  Color,
  Text,
  Font,
  Picture,
  Variant,
};

/// How a C++ type travels as a PropertyValue: as itself (colours as
/// OleColor, enumerations as their underlying integer), and back through the
/// conversion a set applies.
template <class T, class Enable = void>
struct PropertyType;
/// The conversions of one value type a property may have: its kind, and how a value of the type
/// becomes a property value and back.
template <class T, class Stored, PropertyKind K, T (*Convert)(const PropertyValue&)>
struct PropertyTypeOf {
  /// The kind of property a value of the type makes.
  static constexpr PropertyKind kKind = K;
  /// How the set takes the value.
  using Param = std::conditional_t<std::is_class_v<T>, const T&, T>;
  /// The value as a property value.
  static PropertyValue To(Param v) { return Stored{v}; }
  /// The property value converted to the type, as the platform converts it (raising 13 where it
  /// cannot).
  static T From(const PropertyValue& v) { return Convert(v); }
};
template <>
struct PropertyType<bool> : PropertyTypeOf<bool, bool, PropertyKind::Boolean, ToBool> {};
template <>
struct PropertyType<int16_t> : PropertyTypeOf<int16_t, int16_t, PropertyKind::Integer, ToInt16> {};
template <>
struct PropertyType<int32_t> : PropertyTypeOf<int32_t, int32_t, PropertyKind::Long, ToInt32> {};
template <>
struct PropertyType<float> : PropertyTypeOf<float, float, PropertyKind::Single, ToSingle> {};
template <>
struct PropertyType<double> : PropertyTypeOf<double, double, PropertyKind::Double, ToDouble> {};
template <>
struct PropertyType<uint32_t> : PropertyTypeOf<uint32_t, OleColor, PropertyKind::Color, ToColor> {};
template <>
struct PropertyType<std::string>
    : PropertyTypeOf<std::string, std::string, PropertyKind::Text, ToText> {};
template <>
struct PropertyType<StdFont> : PropertyTypeOf<StdFont, StdFont, PropertyKind::Font, ToFont> {};
template <>
struct PropertyType<StdPicture>
    : PropertyTypeOf<StdPicture, StdPicture, PropertyKind::Picture, ToPicture> {};
/// A variant property: its value passes as it stands.
template <>
struct PropertyType<PropertyValue> {
  /// A variant property's kind.
  static constexpr PropertyKind kKind = PropertyKind::Variant;
  /// How the set takes the value.
  using Param = const PropertyValue&;
  /// The value itself.
  static PropertyValue To(Param v) { return v; }
  /// The value itself.
  static PropertyValue From(const PropertyValue& v) { return v; }
};
/// An enumeration travels as its underlying integer.
template <class E>
struct PropertyType<E, std::enable_if_t<std::is_enum_v<E>>> {
  /// The conversions of the enumeration's underlying integer.
  using Underlying = PropertyType<std::underlying_type_t<E>>;
  /// The kind of the underlying integer.
  static constexpr PropertyKind kKind = Underlying::kKind;
  /// How the set takes the value.
  using Param = E;
  /// The enumerator as its integer.
  static PropertyValue To(E v) { return Underlying::To(static_cast<std::underlying_type_t<E>>(v)); }
  /// The integer as the enumerator.
  static E From(const PropertyValue& v) { return static_cast<E>(Underlying::From(v)); }
};

/// A row's get and set through the control's typed accessor pair.
template <class M>
struct MemberOf;
/// A getter's class and value type.
template <class C, class R>
struct MemberOf<R (C::*)() const> {
  /// The control the getter belongs to.
  using Class = C;
  /// The type the getter gives.
  using Type = std::remove_cvref_t<R>;
};
/// A setter's class and value type.
template <class C, class P>
struct MemberOf<void (C::*)(P)> {
  /// The control the setter belongs to.
  using Class = C;
  /// The type the setter takes.
  using Type = std::remove_cvref_t<P>;
};
template <auto Getter>
PropertyValue GetVia(const typename MemberOf<decltype(Getter)>::Class& control) {
  return PropertyType<typename MemberOf<decltype(Getter)>::Type>::To((control.*Getter)());
}
template <auto Setter>
void SetVia(typename MemberOf<decltype(Setter)>::Class& control, const PropertyValue& value) {
  (control.*Setter)(PropertyType<typename MemberOf<decltype(Setter)>::Type>::From(value));
}

/// A row's load and saved value straight from the control's field, for a
/// control that loads its state without its sets' work.
template <class M>
struct FieldOf;
/// A field's class and type.
template <class C, class T>
struct FieldOf<T C::*> {
  /// The control the field belongs to.
  using Class = C;
  /// The field's type.
  using Type = T;
};
template <auto Field>
void LoadField(typename FieldOf<decltype(Field)>::Class& control, const PropertyValue& value) {
  control.*Field = PropertyType<typename FieldOf<decltype(Field)>::Type>::From(value);
}
template <auto Field>
PropertyValue FieldValue(const typename FieldOf<decltype(Field)>::Class& control) {
  return PropertyType<typename FieldOf<decltype(Field)>::Type>::To(control.*Field);
}

/// The default of a property that takes the container's ambient font.
struct AmbientFontDefault {};
inline constexpr AmbientFontDefault kAmbientFont{};

/// What a row's property is, besides readable by name.
enum PropertyFlag : uint8_t {
  kReadOnly = 1 << 0,         ///< a set by name raises "Set not supported"
  kSavedOnly = 1 << 1,        ///< saved state, not reached by name
  kLoadedWhenSaved = 1 << 2,  ///< loading reads it only when the bag holds it
  kAmbientDefault = 1 << 3,   ///< its default is the container's font
};

/// One property of a control: how it is read, set, loaded and saved, its defaults and its saved
/// name.
template <class Control>
struct PropertyRow {
  /// The control's property ids.
  using Id = typename Control::Property;
  /// Reads the property of a control.
  using Get = PropertyValue (*)(const Control&);
  /// Sets the property of a control.
  using Set = void (*)(Control&, const PropertyValue&);

  /// Which property the row describes.
  Id id;
  /// The property's kind (its value type).
  PropertyKind kind;
  /// The control's get.
  Get get;
  /// The control's set: it applies the property's rules and marks the
  /// change. None for a read-only property.
  Set set = nullptr;
  /// How loading gives the read value; none: the set.
  Set load = nullptr;
  /// The value saved; none: the get.
  Get save = nullptr;
  /// The value loading gives when the bag holds none.
  PropertyValue loadDefault{};
  /// None: the load default.
  std::optional<PropertyValue> saveDefault{};
  /// The name in the property bag and in change marks; empty: the name.
  std::string_view savedName{};
  /// PropertyFlag values, or'ed together.
  uint8_t flags = 0;

  /// The property's name, as the control declares it.
  std::string_view Name() const { return Control::kPropertyNames[static_cast<size_t>(id)]; }
  /// The name the property is saved and marked changed under.
  std::string_view SavedName() const { return savedName.empty() ? Name() : savedName; }
  /// Whether a set by name is refused.
  bool ReadOnly() const { return !set || (flags & kReadOnly); }
  /// Whether the property is reached by name (not only saved).
  bool ByName() const { return !(flags & kSavedOnly); }

  /// The default loading gives, the container's font for an ambient one.
  PropertyValue LoadDefault(const ControlSite& site) const {
    return (flags & kAmbientDefault) ? PropertyValue(site.AmbientFont()) : loadDefault;
  }
  /// The default a save leaves out, the container's font for an ambient one.
  PropertyValue SaveDefault(const ControlSite& site) const {
    return (flags & kAmbientDefault) ? PropertyValue(site.AmbientFont())
           : saveDefault             ? *saveDefault
                                     : loadDefault;
  }
};

/// The properties of one control: rows in interface order, one per id, and
/// the orders loading and saving take (by default the interface order). A
/// property in neither order lives only while the control runs.
template <class Control>
class PropertyTable {
 public:
  /// One row of the table.
  using Row = PropertyRow<Control>;
  /// The control's property ids.
  using Id = typename Control::Property;

  /// A table of rows in id order; raises an internal error when a row stands out of order or one is
  /// missing. Empty orders are the interface order.
  explicit PropertyTable(std::span<const Row> rows, std::span<const Id> loadOrder = {},
                         std::span<const Id> saveOrder = {})
      : rows_(rows), loadOrder_(loadOrder), saveOrder_(saveOrder) {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (static_cast<size_t>(rows_[i].id) != i) throw Error::Standard(err::kInternal);
    }
    if (rows_.size() != std::size(Control::kPropertyNames)) {
      throw Error::Standard(err::kInternal);
    }
  }

  /// Every row, in interface order.
  std::span<const Row> Rows() const { return rows_; }
  /// The row of a property.
  const Row& operator[](Id id) const { return rows_[static_cast<size_t>(id)]; }

  /// Names compare without regard to case, as late-bound callers write them.
  const Row* Find(std::string_view name) const {
    for (const Row& row : rows_) {
      if (row.ByName() && EqualIgnoringCase(row.Name(), name)) return &row;
    }
    return nullptr;
  }

  /// Whether loading and saving keep the property.
  bool Saved(const Row& row) const { return Contains(SaveOrder(), row.id); }
  /// Whether loading reads the property.
  bool Loaded(const Row& row) const { return Contains(LoadOrder(), row.id); }
  /// Whether the property lives only while the control runs (neither loaded nor saved).
  bool RunTimeOnly(const Row& row) const { return !Saved(row) && !Loaded(row); }

  /// None when the control has no such property.
  std::optional<PropertyValue> Get(const Control& control, std::string_view name) const {
    const Row* row = Find(name);
    if (!row) return std::nullopt;
    return row->get(control);
  }
  /// False when the control has no such property.
  bool Set(Control& control, std::string_view name, const PropertyValue& value) const {
    const Row* row = Find(name);
    if (!row) return false;
    if (row->ReadOnly()) throw Error::Standard(err::kSetNotSupported);
    row->set(control, value);
    return true;
  }

  /// Tells the container that the property changed, under its saved name.
  void MarkChanged(ControlSite& site, Id id) const {
    site.PropertyChanged((*this)[id].SavedName());
  }

  /// Each property read with its default and given to the control at once,
  /// in loading order.
  void Read(Control& control, const ControlSite& site, const PropertyBag& bag) const {
    for (Id id : LoadOrder()) {
      const Row& row = (*this)[id];
      if ((row.flags & kLoadedWhenSaved) && !bag.Has(row.SavedName())) continue;
      (row.load ? row.load : row.set)(control,
                                      bag.ReadProperty(row.SavedName(), row.LoadDefault(site)));
    }
  }

  /// Writes every saved property into the bag, in the save order, leaving out those at their save
  /// defaults.
  void Write(const Control& control, const ControlSite& site, PropertyBag& bag) const {
    for (Id id : SaveOrder()) {
      const Row& row = (*this)[id];
      bag.WriteProperty(row.SavedName(), (row.save ? row.save : row.get)(control),
                        row.SaveDefault(site));
    }
  }

  /// The order loading reads the properties in.
  std::span<const Id> LoadOrder() const { return loadOrder_.empty() ? AllIds() : loadOrder_; }
  /// The order saving writes the properties in.
  std::span<const Id> SaveOrder() const { return saveOrder_.empty() ? AllIds() : saveOrder_; }

 private:
  static std::span<const Id> AllIds() { return kAllIds; }
  static bool Contains(std::span<const Id> ids, Id id) {
    for (Id each : ids) {
      if (each == id) return true;
    }
    return false;
  }

  static constexpr auto kAllIds = [] {
    std::array<Id, std::size(Control::kPropertyNames)> ids{};
    for (size_t i = 0; i < ids.size(); ++i)
      ids[i] = static_cast<Id>(i);
    return ids;
  }();

  std::span<const Row> rows_;
  std::span<const Id> loadOrder_;
  std::span<const Id> saveOrder_;
};

}  // namespace gridkit::host

// The first fields of the row of a read-only property reached through the
// control's getter Name().
#define GRIDKIT_GETTER_ROW(Control, Name)                                         \
  .id = Control::Property::Name,                                                  \
  .kind = ::gridkit::host::PropertyType<                                          \
      typename ::gridkit::host::MemberOf<decltype(&Control::Name)>::Type>::kKind, \
  .get = ::gridkit::host::GetVia<&Control::Name>
// The same for a property with the setter setName() too.
#define GRIDKIT_ACCESSOR_ROW(Control, Name) \
  GRIDKIT_GETTER_ROW(Control, Name), .set = ::gridkit::host::SetVia<&Control::set##Name>

// A control's property ids and names from its list, inside its class.
#define GRIDKIT_PROPERTY_ID(Name, ...) Name,
#define GRIDKIT_PROPERTY_NAME(Name, ...) #Name,
#define GRIDKIT_PROPERTY_IDS(LIST)                             \
  enum class Property : uint8_t { LIST(GRIDKIT_PROPERTY_ID) }; \
  static constexpr std::string_view kPropertyNames[] = {LIST(GRIDKIT_PROPERTY_NAME)};
