// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/property_value.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// A user control as the container drives it: its life cycle, and its public
/// properties read and set by name (the dispatch side of its interface).
class GRIDKIT_HOST_EXPORT UserControl {
 public:
  /// A size in twips.
  struct Size {
    /// <the width in twips
    int32_t width = 0;
    /// <the height in twips
    int32_t height = 0;
  };

  virtual ~UserControl() = default;

  /// The size a new instance is placed at, in twips.
  virtual Size DesignedSize() const { return {}; }

  ///@{
  /// Called in this order: Initialize; InitProperties (a new instance) or
  /// ReadProperties (saved state); Resize; Show. GotFocus and ExitFocus as
  /// the focus enters the control or leaves it and all its constituents;
  /// WriteProperties at each save.
  virtual void Initialize() {}
  virtual void InitProperties() {}
  virtual void ReadProperties(PropertyBag& /*bag*/) {}
  virtual void Resize() {}
  virtual void Show() {}
  virtual void GotFocus() {}
  virtual void ExitFocus() {}
  virtual void WriteProperties(PropertyBag& /*bag*/) {}
  ///@}

  /// A public property by name, as the Extender and late-bound callers reach
  /// it. Unknown names raise "Object doesn't support this property or method".
  virtual PropertyValue GetProperty(std::string_view name) const;
  /// Sets a public property by name, as the Extender and late-bound callers reach it. Unknown names
  /// raise "Object doesn't support this property or method".
  virtual void SetProperty(std::string_view name, const PropertyValue& value);
  /// A public method by name. The arguments are passed by reference: the
  /// method may write into them. The result is Empty for a method that gives
  /// none. Unknown names raise 438; a wrong number of arguments 450.
  virtual PropertyValue CallMethod(std::string_view name, std::span<PropertyValue> args);
};

}  // namespace gridkit::host
