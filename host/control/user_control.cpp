// SPDX-License-Identifier: MIT
#include "gridkit/host/control/user_control.h"

#include "gridkit/host/error.h"

namespace gridkit::host {

// Every name raises 438 here, so a control with no public properties or methods needs no overrides
// of these three.
PropertyValue UserControl::GetProperty(std::string_view /*name*/) const {
  throw Error::Standard(err::kNotSupported);
}

// No value is stored.
void UserControl::SetProperty(std::string_view /*name*/, const PropertyValue& /*value*/) {
  throw Error::Standard(err::kNotSupported);
}

// The arguments are never written.
PropertyValue UserControl::CallMethod(std::string_view /*name*/,
                                      std::span<PropertyValue> /*args*/) {
  throw Error::Standard(err::kNotSupported);
}

}  // namespace gridkit::host
