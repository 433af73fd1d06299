// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gridkit/host/control/property_value.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// The container's property bag: the saved state of one control, by property
/// name, in the order written. Its JSON text keeps it between runs.
class GRIDKIT_HOST_EXPORT PropertyBag {
 public:
  /// The stored value, else the default.
  PropertyValue ReadProperty(std::string_view name, const PropertyValue& defaultValue) const;
  /// A value equal to the default (same kind and value) is left out, and any
  /// value stored before under the name is dropped.
  void WriteProperty(std::string_view name, const PropertyValue& value,
                     const PropertyValue& defaultValue);

  /// Whether the bag holds a value under this name.
  bool Has(std::string_view name) const;
  /// Every value in the bag with its name, in the order written.
  const std::vector<std::pair<std::string, PropertyValue>>& Entries() const { return entries_; }

  /// A JSON object, one member per stored property: Booleans, 32-bit
  /// integers, doubles and texts as such, nothing as null, fonts as objects,
  /// pictures as {"Picture": hex bytes}, and each kind that plain JSON would
  /// not bring back as itself as an object naming it: {"Integer": n} (16-bit),
  /// {"Single": x}, {"Color": n}, {"Date": serial}, {"Empty": null}. So every
  /// value comes back in its own kind; a plain whole number reads as 32-bit,
  /// any other plain number as a double.
  std::string ToJson() const;
  /// Raises "Invalid property value" (380) for a text that is not such an
  /// object.
  static PropertyBag FromJson(std::string_view json);

 private:
  std::vector<std::pair<std::string, PropertyValue>> entries_;
};

}  // namespace gridkit::host
