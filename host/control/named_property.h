#pragma once
// A control's own properties reached by name, as the Extender and
// late-bound callers reach them: each with its get and its set, which is
// the control's own typed setter (it applies the property's rules and marks
// what it changes). A property without a set is read only.

#include <span>
#include <string_view>

#include "gridkit/host/control/property_value.h"
#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

template <class Control>
struct NamedProperty {
  std::string_view name;
  PropertyValue (*get)(const Control&);
  void (*set)(Control&, const PropertyValue&);
};

// Names compare without regard to case; null when none has the name.
template <class Control>
const NamedProperty<Control>* FindProperty(std::span<const NamedProperty<Control>> properties,
                                           std::string_view name) {
  for (const NamedProperty<Control>& property : properties) {
    if (EqualIgnoringCase(property.name, name)) return &property;
  }
  return nullptr;
}

// A set of a read-only property raises "Set not supported (read-only
// property)" (383).
template <class Control>
void SetNamed(const NamedProperty<Control>& property, Control& control,
              const PropertyValue& value) {
  if (!property.set) throw Error::Standard(err::kSetNotSupported);
  property.set(control, value);
}

}  // namespace gridkit::host
