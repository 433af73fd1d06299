// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// A form of the host, as a report job measures the host's screen with it.
class GRIDKIT_HOST_EXPORT HostForm {
 public:
  virtual ~HostForm() = default;
  /// The text's width in the form's current font and scale (twips here).
  virtual double TextWidth(std::string_view text) const = 0;
};

}  // namespace gridkit::host
